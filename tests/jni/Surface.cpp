// The test host's GL surface, which a plain virtual machine cannot make by itself.
#include "engine/render/OffscreenContext.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <optional>
#include <vector>

namespace {

std::optional<qen::OffscreenContext> context;
constexpr int Width = 320;
constexpr int Height = 480;

} // namespace

extern "C" {

JNIEXPORT jboolean Java_com_tavex_qen_Surface_create(JNIEnv*, jclass)
{
    return context.emplace(qen::Size{Width, Height}).isCurrent();
}

JNIEXPORT void Java_com_tavex_qen_Surface_destroy(JNIEnv*, jclass)
{
    context.reset();
}

JNIEXPORT jintArray Java_com_tavex_qen_Surface_pixels(JNIEnv* env, jclass)
{
    std::vector<jint> pixels(Width * Height);
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    jintArray result = env->NewIntArray(Width * Height);
    env->SetIntArrayRegion(result, 0, Width * Height, pixels.data());
    return result;
}

} // extern "C"
