#include "desktop/sdl/Window.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace qen {
namespace {

constexpr int FramesPerSecond = 60;

[[noreturn]] void fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

Size sizeForDisplay()
{
    constexpr float ShareOfDisplay = 0.9F;
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return DesignSize;
    const Vec2 room = Vec2(display.w, display.h) / DesignSize.asVector();
    const float scale = ShareOfDisplay * std::min(room.x, room.y);
    return {DesignSize.width * scale, DesignSize.height * scale};
}

Size measure(SDL_Window* window, void (*query)(SDL_Window*, int*, int*))
{
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

Window::Video::Video()
{
    // The click that brings the window forward is a tap like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER can still ask for one.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("no display to open a window on");
}

Window::Window(std::optional<Size> wanted)
{
    const glm::ivec2 size = wanted.value_or(sizeForDisplay()).asVector();
    const glm::ivec2 smallest = DesignSize.asVector() / 4.0F;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_window.reset(SDL_CreateWindow("QEN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (m_window)
        m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context)
        fail("cannot open a window with OpenGL ES 2");

    SDL_SetWindowMinimumSize(m_window.get(), smallest.x, smallest.y);
    matchDisplay();
}

Size Window::sizeInPixels() const
{
    return measure(m_window.get(), SDL_GL_GetDrawableSize);
}

Size Window::sizeInUnits() const
{
    return measure(m_window.get(), SDL_GetWindowSize);
}

void Window::matchDisplay()
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window.get()), &mode);
    // SDL cuts the rate's fraction off: 59.94 Hz reads as 59.
    const int refreshRate = (mode.refresh_rate > 0 ? mode.refresh_rate : FramesPerSecond) + 1;

    // Notes fly smoothly only if every frame is shown equally long, so a 144 Hz display gets 72 frames, not 60.
    int refreshesPerFrame = std::max(1, refreshRate / FramesPerSecond);
    if (SDL_GL_SetSwapInterval(refreshesPerFrame) != 0 && SDL_GL_SetSwapInterval(1) == 0)
        refreshesPerFrame = 1;
    m_shortestFrame = Time::duration(std::chrono::seconds(refreshesPerFrame)) / refreshRate;
}

void Window::present()
{
    SDL_GL_SwapWindow(m_window.get());
    // A swap that waits for the display always takes longer than this. Some only say that they do.
    m_nextFrame = std::max(m_nextFrame + m_shortestFrame, Time::now() - m_shortestFrame);
    std::this_thread::sleep_until(m_nextFrame);
}

} // namespace qen
