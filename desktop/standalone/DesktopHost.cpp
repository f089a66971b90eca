#include "desktop/standalone/DesktopHost.h"

#include "app/HostMessages.h"
#include "core/platform/GamePlatform.h"
#include "core/platform/StartNotices.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

#include <fmt/chrono.h>

#include <filesystem>
#include <optional>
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

/// Whether a text has the shape that inventMac gives: "02" and five more bytes in lower-case hexadecimal, each after
/// a colon. Nothing else can be this device's id, however it came into the file.
bool isDeviceId(std::string_view text)
{
    constexpr std::size_t Length = 17;
    constexpr std::size_t Group = 3;
    if (text.size() != Length || !text.starts_with("02"))
        return false;
    for (std::size_t i = 0; i < Length; ++i) {
        const char c = text[i];
        const bool fits = i % Group == 2 ? c == ':' : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!fits)
            return false;
    }
    return true;
}

/// The id in the file, if it holds one and nothing else but the line end that an editor may add.
std::optional<std::string> readId(const std::string& path)
{
    std::string content = Files::read(path).value_or("");
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r'))
        content.pop_back();
    return isDeviceId(content) ? std::optional(content) : std::nullopt;
}

bool isThere(const std::string& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

/// What was in the file's place stays beside it for whoever would rescue it, and a newer loss replaces an older one.
void putAside(const std::string& path)
{
    std::error_code error;
    const std::string aside = path + DesktopHost::DamagedEnding;
    if (!isThere(path))
        return;
    std::filesystem::remove_all(aside, error);
    std::filesystem::rename(path, aside, error);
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
    const std::string copy = path + CopyEnding;
    const auto kept = readId(path);
    const auto spare = readId(copy);
    if (kept) {
        if (spare != kept) {
            putAside(copy);
            if (!Files::write(copy, *kept))
                Log::warning("the copy of the device's id cannot be written");
        }
        return *kept;
    }
    if (spare) {
        Log::warning("the device's id was damaged, and its copy has taken its place");
        putAside(path);
        if (!Files::write(path, *spare))
            Log::warning("the device's id cannot be written");
        return *spare;
    }

    std::uint64_t seed = m_seed;
    if (isThere(path) || isThere(copy)) {
        // A new id is a new account, and the hero of the old one cannot be found again from this device.
        Log::warning("the device's id and its copy are both damaged: this is a new device from now on");
        putAside(path);
        putAside(copy);
        StartNotices::post(LostIdNotice);
        // The driver's fixed seed would give the lost id back, and what the player was told would not be true.
        seed ^= static_cast<std::uint64_t>(Clock::wallMs());
    }
    const std::string mac = inventMac(seed);
    const bool written = Files::write(path, mac);
    if (!written || !Files::write(copy, mac)) {
        const bool full = Files::lastWriteFailure() == Files::WriteFailure::DiskFull;
        Log::warning("the device's new id cannot be kept{}", full ? ": the disk is full" : "");
        if (!written)
            StartNotices::post(full ? UnkeptIdOnFullDiskNotice : UnkeptIdNotice);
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
