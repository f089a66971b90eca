/*
 * Turns the game's wishes into Java calls. Most go step by step: a static getInstance gives the
 * activity, and its getJNIUtils gives the helper object. One Java::Calls is handed through these
 * steps, so that the references last until the final call. A failed step gives null, on which the
 * next step fails too, so the game gets 0, false or an empty text.
 */
#include "jni/JavaHost.h"

#include <vector>

namespace qen {
namespace {

constexpr const char* AudioSupportClass = "com/tavex/qen/AudioSupport";
constexpr const char* UnionSdkClass = "com/unionsdk/jni/CUnionSDK";

} // namespace

// The class is configurable but the return type is not: JNI compares signatures exactly, so
// getInstance must be declared to return com.tavex.qen.QEN whichever class is set.
jobject JavaHost::activity(Java::Calls& java) const
{
    return java.onClass(m_activityClass, {"getInstance", "()Lcom/tavex/qen/QEN;"}).l;
}

jobject JavaHost::utilities(Java::Calls& java) const
{
    return java.onObject(activity(java), {"getJNIUtils", "()Lcom/tavex/qen/JNIUtils;"}).l;
}

void JavaHost::sendMessage(int code)
{
    Java::Calls().onClass(m_activityClass, {"sendMessage", "(I)V"}, {code});
}

bool JavaHost::callOnStartGame()
{
    Java::Calls java;
    return java.onObject(activity(java), {"callOnStartGame", "()Z"}).z;
}

void JavaHost::callEnterGame(const std::string& report)
{
    Java::Calls java;
    java.onObject(activity(java), {"callEnterGame", "(Ljava/lang/String;)V"}, {report});
}

void JavaHost::callLevelUp(int level)
{
    Java::Calls java;
    java.onObject(activity(java), {"callLevelUp", "(I)V"}, {level});
}

void JavaHost::onUserCenter()
{
    Java::Calls java;
    java.onObject(activity(java), {"onUserCenter", "()V"});
}

void JavaHost::pay(int productId, int amount, const std::string& name, const std::string& order)
{
    Java::Calls java;
    java.onObject(activity(java), {"pay", "(IILjava/lang/String;Ljava/lang/String;)V"},
                  {productId, amount, name, order});
}

std::string JavaHost::getMac()
{
    Java::Calls java;
    // The text is copied out while `java` still holds the reference. If the activity is missing,
    // this logs three warnings, one for each step, and returns an empty text.
    return java.text(java.onObject(utilities(java), {"getMac", "()Ljava/lang/String;"}));
}

std::string JavaHost::getStrAppVersion()
{
    Java::Calls java;
    return java.text(java.onObject(utilities(java), {"getStrAppVersion", "()Ljava/lang/String;"}));
}

int JavaHost::getDPI()
{
    Java::Calls java;
    return java.onObject(utilities(java), {"getDPI", "()I"}).i;
}

void JavaHost::openURL(const std::string& url)
{
    Java::Calls java;
    java.onObject(utilities(java), {"openURL", "(Ljava/lang/String;)V"}, {url});
}

void JavaHost::notifyPhone(const std::string& title, const std::string& content, int epochSecond)
{
    Java::Calls java;
    java.onObject(utilities(java), {"notifyPhone", "(Ljava/lang/String;Ljava/lang/String;I)V"},
                  {title, content, epochSecond});
}

void JavaHost::cancleNotify()
{
    Java::Calls java;
    java.onObject(utilities(java), {"cancleNotify", "()V"});
}

int JavaHost::getMinBufferSize()
{
    // A temporary Calls is enough here, since a number needs no reference after the call.
    return Java::Calls().onClass(AudioSupportClass, {"getMinBufferSize", "()I"}).i;
}

void JavaHost::setMusicVolume(float volume)
{
    Java::Calls().onClass(AudioSupportClass, {"setMusicVolume", "(F)V"}, {volume});
}

// Derives the signature from the arguments: an int followed by a text gives
// "(ILjava/lang/String;)V". The Java method must be static, return nothing and take exactly these
// types.
void JavaHost::callUnionSdk(const char* method, std::span<const SdkArgument> arguments)
{
    std::string signature = "(";
    std::vector<Java::Argument> values;
    for (const SdkArgument& argument : arguments) {
        signature += std::holds_alternative<int>(argument) ? "I" : "Ljava/lang/String;";
        std::visit([&](const auto& value) { values.emplace_back(value); }, argument);
    }
    signature += ")V";

    // Asking first skips a method that the SDK's class lacks without a warning. Method holds bare
    // pointers, so `signature` must not change from here on.
    if (Java::Calls java; java.hasStatic(UnionSdkClass, {method, signature.c_str()}))
        java.onClass(UnionSdkClass, {method, signature.c_str()}, values);
}

bool JavaHost::askUnionSdk(const char* method)
{
    Java::Calls java;
    // False means either that the SDK says no or that it has no such method.
    return java.hasStatic(UnionSdkClass, {method, "()Z"}) && java.onClass(UnionSdkClass, {method, "()Z"}).z;
}

} // namespace qen
