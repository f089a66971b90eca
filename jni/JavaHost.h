// The host as a Java activity: every wish of the game becomes a call on one of the classes in docs/hosts.md.
#pragma once

#include "core/platform/Host.h"
#include "jni/Java.h"

#include <string>

namespace qen {

// Keeps nothing between calls but the class path. The calls each open their own Java::Calls, so
// they belong on a thread attached to Java, after Java::setVm().
class JavaHost final : public Host {
public:
    // Needed before any call that goes through the activity, and before sendMessage(). Dots and
    // slashes both do as separators.
    void setClassName(const std::string& classPath) override { m_activityClass = classPath; }
    void sendMessage(int code) override;
    bool callOnStartGame() override;
    void callEnterGame(const std::string& report) override;
    void callLevelUp(int level) override;
    void onUserCenter() override;
    void pay(int productId, int amount, const std::string& name, const std::string& order) override;

    std::string getMac() override;
    std::string getStrAppVersion() override;
    int getDPI() override;
    void openURL(const std::string& url) override;
    void notifyPhone(const std::string& title, const std::string& content, int epochSecond) override;
    void cancleNotify() override;

    int getMinBufferSize() override;
    void setMusicVolume(float volume) override;

    void callUnionSdk(const char* method, std::span<const SdkArgument> arguments) override;
    bool askUnionSdk(const char* method) override;

private:
    // Both take the caller's Calls because the object returned dies with it.
    jobject activity(Java::Calls& java) const;
    jobject utilities(Java::Calls& java) const;

    std::string m_activityClass;
};

} // namespace qen
