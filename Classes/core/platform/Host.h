// What the game asks of the program it runs in: a Java activity (jni/) or a window (desktop/). Screens go through
// GamePlatform. The class itself is a host that does nothing, which is what a unit test gets unless it installs one.
#pragma once

#include <span>
#include <string>
#include <variant>

namespace qen {

/// Every call is made on the main thread.
class Host {
public:
    using SdkArgument = std::variant<int, std::string>;

    virtual ~Host() = default;

    static Host& current();
    /// The host must live until it is replaced; null restores the one that does nothing.
    static void install(Host* host);

    /// Where a Java host's activity class is.
    virtual void setClassName(const std::string& /*classPath*/) {}
    virtual void sendMessage(int /*code*/) {}
    /// Whether a new token login may start.
    virtual bool callOnStartGame() { return false; }
    virtual void callEnterGame(const std::string& /*report*/) {}
    virtual void callLevelUp(int /*level*/) {}
    virtual void onUserCenter() {}
    /// The outcome comes back as a host message.
    virtual void pay(int /*productId*/, int /*amount*/, const std::string& /*name*/, const std::string& /*order*/) {}

    /// A text that stays the same for this device. A host that has to make one up keeps it in DeviceIdFile.
    virtual std::string getMac() { return {}; }
    /// In the writable directory. Whoever replaces it logs in as another device.
    static constexpr const char* DeviceIdFile = "device-id";
    /// Dotted numbers.
    virtual std::string getStrAppVersion() { return {}; }
    /// The screen's pixels to the inch; 0 when the host cannot tell.
    virtual int getDPI() { return UsualDotsPerInch; }
    virtual void openURL(const std::string& /*url*/) {}
    virtual void notifyPhone(const std::string& /*title*/, const std::string& /*content*/, int /*epochSecond*/) {}
    virtual void cancleNotify() {}

    /// How many 16-bit values of the battle music the host has pulled but not yet played.
    virtual int getMinBufferSize() { return DefaultMinBufferSize; }
    /// The battle music's volume, from 0 to 1.
    virtual void setMusicVolume(float /*volume*/) {}

    /// Calls a method of the union SDK, if the host has the SDK and the SDK has the method.
    virtual void callUnionSdk(const char* /*method*/, std::span<const SdkArgument> /*arguments*/) {}
    /// Asks one of the union SDK's questions; false when there is nobody to answer.
    virtual bool askUnionSdk(const char* /*method*/) { return false; }

private:
    static constexpr int DefaultMinBufferSize = 1024;
    static constexpr int UsualDotsPerInch = 160;
};

} // namespace qen
