// Where the client talks to, and who it is: the server addresses, the device's id, and whether the player logs in
// through the publishing platform.
#pragma once

#include "engine/io/Singleton.h"

#include <map>
#include <string>
#include <utility>

namespace qen {

class LoginData : public Singleton<LoginData> {
public:
    /// Asks the host for the device's id and sets the addresses to those of the deployment's server.
    void init();

    const std::string& getMac() const { return m_mac; }
    /// From now on the account login goes through the publishing platform.
    void set3Platform() { m_platformLogin = true; }
    bool is3Platform() const { return m_platformLogin; }
    void setLoginAddress(std::string address) { m_loginAddress = std::move(address); }

    /// Where game services are posted; replaced whenever an area is entered.
    const std::string& getDMGame() const { return m_gameAddress; }
    void setDMGame(std::string address) { m_gameAddress = std::move(address); }
    /// The device account's login.
    const std::string& getDMCheck() const { return m_authAddress; }
    /// The base of the song and chart packages.
    const std::string& getDMData() const { return m_songAddress; }
    /// The version query, to which a package's name is appended.
    const std::string& getDMDataVer() const { return m_versionAddress; }

    /// Further addresses: "area" is the base of the area service, "token.auth" the platform's token login.
    void addData(const std::string& key, std::string value) { m_extraAddresses[key] = std::move(value); }
    /// The text "null" for an unknown key.
    std::string getData(const std::string& key) const;

    /// The freshly signed body that creates a recharge order for a pack.
    static std::string getOrderPostData(int code);

private:
    void initDMData();

    bool m_platformLogin = false;
    std::string m_loginAddress;
    std::string m_mac;
    std::string m_gameAddress;
    std::string m_authAddress;
    std::string m_songAddress;
    std::string m_versionAddress;
    std::map<std::string, std::string> m_extraAddresses;
};

} // namespace qen
