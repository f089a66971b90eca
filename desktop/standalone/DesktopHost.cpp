#include "desktop/standalone/DesktopHost.h"

#include "app/HostMessages.h"
#include "core/platform/GamePlatform.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

#include <fmt/chrono.h>

#include <random>

namespace qen {
namespace {

/// A random address from the locally administered range.
std::string inventMac(std::uint64_t seed)
{
    constexpr int RandomBytes = 5;
    std::mt19937_64 random(seed);
    std::string mac = "02";
    for (int i = 0; i < RandomBytes; ++i)
        mac += fmt::format(":{:02x}", static_cast<std::uint8_t>(random()));
    return mac;
}

} // namespace

void DesktopHost::sendMessage(int code)
{
    // There is no publishing platform to log in with.
    if (static_cast<HostMessage>(code) == HostMessage::StartPlatformLogin)
        HostMessages::post(HostMessage::LoginError, {});
}

void DesktopHost::pay(int, int amount, const std::string& name, const std::string& order)
{
    Log::info("pretending to pay {} for {}", amount, name);
    HostMessages::post(HostMessage::PaymentFinished, order.substr(0, order.find(';')));
}

std::string DesktopHost::getMac()
{
    const std::string path = Files::writablePath(DeviceIdFile);
    std::string mac = Files::read(path).value_or("");
    if (mac.empty()) {
        mac = inventMac(m_seed);
        Files::write(path, mac);
    }
    return mac;
}

std::string DesktopHost::getStrAppVersion()
{
    return QEN_VERSION;
}

void DesktopHost::openURL(const std::string& url)
{
    Log::info("open {}", url);
}

void DesktopHost::notifyPhone(const std::string& title, const std::string& content, int epochSecond)
{
    Log::info("notification for {:%F %T}: {}: {}", fmt::localtime(epochSecond), title, content);
}

void DesktopHost::cancleNotify()
{
    Log::info("notifications cancelled");
}

} // namespace qen
