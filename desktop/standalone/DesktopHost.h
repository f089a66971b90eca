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

    void sendMessage(int code) override;
    void pay(int productId, int amount, const std::string& name, const std::string& order) override;
    std::string getMac() override;
    std::string getStrAppVersion() override;
    void openURL(const std::string& url) override;
    void notifyPhone(const std::string& title, const std::string& content, int epochSecond) override;
    void cancleNotify() override;

private:
    std::uint64_t m_seed;
};

} // namespace qen
