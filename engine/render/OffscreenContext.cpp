/*
 * Opens a surfaceless EGL display and makes an OpenGL ES 2 context with a small pixel buffer
 * current on the calling thread; a failure on the way shows only in isCurrent() staying false.
 */
#include "engine/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace qen {

OffscreenContext::OffscreenContext(Size frame)
    : m_display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
{
    // clang-format off
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    // eglChooseConfig also succeeds when no config matches, so the count has to be checked as
    // well.
    EGLint found = 0;
    if (!eglInitialize(m_display, nullptr, nullptr) || !eglChooseConfig(m_display, wanted, &config, 1, &found) ||
        !found)
        return;

    const EGLint size[] = {EGL_WIDTH, static_cast<EGLint>(frame.width), EGL_HEIGHT, static_cast<EGLint>(frame.height),
                           EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_surface = eglCreatePbufferSurface(m_display, config, size);
    m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, version);
    m_isCurrent = m_context && eglMakeCurrent(m_display, m_surface, m_surface, m_context);
}

OffscreenContext::~OffscreenContext()
{
    // Unbinding comes first, since EGL keeps a context or surface alive past its destruction for
    // as long as it is current.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
    eglDestroySurface(m_display, m_surface);
}

} // namespace qen
