// The functions that a Java host calls (docs/hosts.md).
#include "app/AppDelegate.h"
#include "app/HostMessages.h"
#include "core/audio/MusicStream.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "jni/Java.h"
#include "jni/JavaHost.h"
#include "jni/JavaSound.h"

#include <jni.h>

#include <algorithm>
#include <array>

using namespace qen;

namespace {

// JNI_OnLoad hands the addresses of these two to Host and Sound, so they have static storage
// rather than being locals there.
JavaHost host;
JavaSound sound;

Size pixels(jint width, jint height)
{
    return {static_cast<float>(width), static_cast<float>(height)};
}

// The class path is written out here, so opening the keyboard does not depend on JavaHost having
// been given its class name.
void setKeyboardOpen(bool open)
{
    Java::Calls().onClass("com/tavex/qen/GameRenderer", {"setKeyboardOpen", "(Z)V"}, {open});
}

} // namespace

extern "C" {

// The virtual machine calls this when it loads the library. setVm() comes first because the
// constructor of Java::Calls goes through the stored pointer. The version returned is the same
// that Java::Calls asks of GetEnv.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    Java::setVm(vm);
    Host::install(&host);
    Sound::setBackend(&sound);
    Keyboard::getInstance().setHost(setKeyboardOpen);
    MusicStream::getInstance(); // Made here, not on the audio thread.
    return JNI_VERSION_1_4;
}

// The renderer's thread, which is the game's main thread.

JNIEXPORT void Java_com_tavex_qen_GameRenderer_nativeSetDirectories(JNIEnv* env, jclass, jstring resources,
                                                                    jstring writable)
{
    Files::setResourceDir(Java::toText(env, resources));
    Files::setWritableDir(Java::toText(env, writable));
}

JNIEXPORT void Java_com_tavex_qen_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height)
{
    AppDelegate::onSurfaceCreated(pixels(width, height));
}

JNIEXPORT void Java_com_tavex_qen_GameRenderer_nativeResize(JNIEnv*, jclass, jint width, jint height)
{
    Director::getInstance().setFrameSize(pixels(width, height));
}

// The end is asked for after the frame has run, so a frame that ends the game already returns
// false to the host.
JNIEXPORT jboolean Java_com_tavex_qen_GameRenderer_nativeRender(JNIEnv*, jclass)
{
    Director::getInstance().runFrame();
    return !Director::getInstance().hasEnded();
}

JNIEXPORT void Java_com_tavex_qen_GameRenderer_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x, jfloat y)
{
    // The host sends the index into this array, so the order is part of the contract: 0 is Began,
    // 3 is Cancelled. A phase of -1 or 4 is dropped. std::ssize keeps the comparison signed, as
    // jint is.
    constexpr std::array Phases = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Cancelled};
    if (phase >= 0 && phase < std::ssize(Phases))
        TouchDispatcher::getInstance().dispatch(Phases[phase], id, Director::getInstance().view().toDesign({x, y}));
}

JNIEXPORT void Java_com_tavex_qen_GameRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text)
{
    Keyboard::getInstance().insert(Java::toText(env, text));
}

JNIEXPORT void Java_com_tavex_qen_GameRenderer_nativeDeleteBackward(JNIEnv*, jclass)
{
    Keyboard::getInstance().deleteBackward();
}

JNIEXPORT void Java_com_tavex_qen_GameRenderer_nativeOnPause(JNIEnv*, jclass)
{
    AppDelegate::onEnterBackground();
}

JNIEXPORT void Java_com_tavex_qen_GameRenderer_nativeOnResume(JNIEnv*, jclass)
{
    AppDelegate::onEnterForeground();
}

JNIEXPORT void Java_com_tavex_qen_GameRenderer_nativeOnDestroy(JNIEnv*, jclass)
{
    AppDelegate::onExit();
}

// Any thread.

JNIEXPORT void Java_com_tavex_qen_QEN_nativeSendMessage(JNIEnv* env, jobject, jint code, jstring message)
{
    // The text is converted before posting, since `message` is a local reference that is valid
    // only during this call. The code becomes the enumerator of the same value, so the numbers in
    // Java and in HostMessage must agree.
    HostMessages::post(static_cast<HostMessage>(code), Java::toText(env, message));
}

JNIEXPORT void Java_com_unionsdk_jni_CUnionSDKJniBack_nativeUnionSDKCallback(JNIEnv* env, jobject, jstring action,
                                                                             jint code, jstring /*message*/,
                                                                             jstring json)
{
    // Java's signature has a separate message, which must stay in the parameter list but is not
    // passed on.
    HostMessages::post(unionsdk::Result{Java::toText(env, action), code, Java::toText(env, json)});
}

// The host's StreamSound, from its audio thread.

JNIEXPORT jboolean Java_com_tavex_qen_StreamSound_isPlaying(JNIEnv*, jobject)
{
    return MusicStream::getInstance().isPlaying();
}

JNIEXPORT jint Java_com_tavex_qen_StreamSound_getDecodeData(JNIEnv* env, jobject, jshortArray buffer)
{
    // One call gives at most 512 values, however large the Java array: an array of 2048 has a room
    // of 512, one of 100 a room of 100, and null a room of 0. Only the `count` values decoded are
    // copied, so the rest of the array keeps what it held; a count of 0 or less goes back with
    // nothing copied.
    std::array<jshort, 512> values;
    const auto room = std::min<std::size_t>(values.size(), buffer ? env->GetArrayLength(buffer) : 0);
    const int count = MusicStream::getInstance().getDecodeData(std::span(values).first(room));
    if (count > 0)
        env->SetShortArrayRegion(buffer, 0, count, values.data());
    return count;
}

} // extern "C"
