/*
 * Builds the service addresses from the deployment's one server address when init() runs, and the
 * signed body of an order request on each call.
 */
#include "core/platform/LoginData.h"

#include "core/GameManager.h"
#include "core/platform/GamePlatform.h"
#include "data/Deployment.h"

namespace qen {

void LoginData::init()
{
    m_mac = GamePlatform::getMac();
    initDMData();
}

void LoginData::initDMData()
{
    std::string server = Deployment::getInstance().serverAddress;
    // One trailing slash is dropped because each path below brings its own: "host/" gives
    // "host/api" and not "host//api".
    if (server.ends_with('/'))
        server.pop_back();

    m_gameAddress = server + "/api";
    m_authAddress = server + "/auth/simple";
    m_songAddress = server + "/songs/";
    m_versionAddress = server + "/getVersion?name=";
    addData("area", server + "/area/");
    addData("token.auth", server + "/auth/morsil");
}

std::string LoginData::getData(const std::string& key) const
{
    const auto found = m_extraAddresses.find(key);
    return found == m_extraAddresses.end() ? "null" : found->second;
}

std::string LoginData::getOrderPostData(int code)
{
    return "service=order.create&code=" + std::to_string(code) + "&" + game().getSysPostData();
}

} // namespace qen
