// The host on a machine without a phone's services: payments are pretended, and notifications go to the log.
#pragma once

#include "core/platform/Host.h"

#include <cstdint>
#include <string>

namespace qen {

class DesktopHost : public Host {
public:
    /// `seed` makes the device's id, unless the writable directory already holds one.
    explicit DesktopHost(std::uint64_t seed) : m_seed(seed) {}

    /// The device's id is kept twice, in DeviceIdFile and in this beside it. Either restores the other.
    static constexpr const char* CopyEnding = ".copy";
    /// What was found damaged in the place of either, once neither held an id.
    static constexpr const char* DamagedEnding = ".damaged";
    /// The texts of what the login screen tells when the device's id was lost or cannot be kept.
    static constexpr const char* LostIdNotice = "notice_id_lost";
    static constexpr const char* UnkeptIdNotice = "notice_id_unkept";
    static constexpr const char* UnkeptIdOnFullDiskNotice = "notice_id_disk_full";

    void sendMessage(int code) override;
    void pay(int productId, int amount, const std::string& name, const std::string& order) override;
    /// The id kept in the writable directory. One that is damaged is restored from its copy; when both are, the
    /// device gets a new id, and the player is told at the login screen.
    std::string getMac() override;
    std::string getStrAppVersion() override;
    void openURL(const std::string& url) override;
    void notifyPhone(const std::string& title, const std::string& content, int epochSecond) override;
    void cancleNotify() override;

private:
    std::uint64_t m_seed;
};

} // namespace qen
