#include "core/GameManager.h"

#include "core/Roles.h"
#include "core/Utility.h"
#include "core/platform/GamePlatform.h"
#include "core/platform/LoginData.h"
#include "core/screen/SceneManager.h"
#include "data/Deployment.h"
#include "data/InfoMap.h"
#include "engine/io/Log.h"
#include "engine/io/Sound.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutLibrary.h"

#include <algorithm>

namespace qen {
namespace {

constexpr std::size_t TextureBudget = std::size_t{140} << 20;
constexpr float TextureHeadroom = 0.1F;
constexpr std::chrono::seconds ConnectTimeout{10};
/// The time of the system part that stands until the first is built: 1 January 2015, 00:00 UTC.
constexpr std::int64_t DefaultPartTimeMs = 1'420'070'400'000;

/// Whether a member came as what it was: a number where a number was, and so on. Null and anything new pass.
bool isWellFormed(JsonView known, JsonView fresh)
{
    const auto kindOf = [](JsonView value) {
        return value.isNumber() ? 1 : value.isString() ? 2 : value.isBool() ? 3 : value.isArray() ? 4 : 5;
    };
    return known.isNull() || fresh.isNull() || kindOf(known) == kindOf(fresh);
}

/// The new attributes, where a member that has lost its form keeps the value that it had: nonsense must not wipe
/// the hero, nor hold back what else the reply says.
Json::Value wellFormedPart(JsonView known, JsonView fresh)
{
    Json::Value taken = fresh.value();
    for (const std::string& key : fresh.keys()) {
        if (!isWellFormed(known[key], fresh[key]))
            taken[key] = known[key].value();
    }
    return taken;
}

} // namespace

void GameManager::initialize(const std::function<void()>& registerScreens)
{
    Log::info("GameManager::initialize()");
    GamePlatform::setClassName("com.tavex.qen/QEN");
    scenes().configScene("ui_layout_border.json");
    InfoMap::getInstance().loadSet("InfoMapLocal.csv", true);
    LayoutLibrary::getInstance().setTranslator([](const std::string& key) { return text(key); });
    GamePlatform::loadFile();
    TextureCache::getInstance().setBudget(TextureBudget, TextureHeadroom);
    LoginData::getInstance().init();
    m_sid = Deployment::getInstance().defaultSessionId;
    m_sysPostData = signedPart(DefaultPartTimeMs);
    HttpClient::getInstance().setConnectTimeout(ConnectTimeout);
    setMusicOn(true);
    setEffectOn(true);
    registerScreens();

    // The host is told of the start only once there is a frame to show.
    Director::getInstance().draw();
    GamePlatform::sendMessage(HostMessage::Started);
    scenes().replaceScene("LoginScene");
}

void GameManager::logOut()
{
    ++m_timesLoggedOut;
    scenes().popAllScene();
    scenes().replaceScene("LoginScene");
    m_dataManager.clear();
    hub().clearLayer();
    guide().reset();
    for (const std::string& name : scenes().registeredNames())
        if (const auto screen = scenes().getRegisterScene<CachesData>(name))
            screen->clearData();
}

void GameManager::setMusicOn(bool on)
{
    m_musicOn = on;
    Sound::setMusicVolume(on ? 1 : 0);
    Utility::setMusicVolume(on ? 1 : 0);
}

void GameManager::setEffectOn(bool on)
{
    m_effectOn = on;
    Sound::setEffectsVolume(on ? 1 : 0);
}

void GameManager::updatePlayerInfo(JsonView attributes)
{
    if (!attributes.isObject())
        return;
    const Json::Value taken = wellFormedPart(m_dataManager.section("attribute"), attributes);
    for (const char* key : {"coins", "cny", "mgp", "sbp", "power", "whitePowder", "goldenPowder"}) {
        const Json::Int64 gain = Json::Int64{JsonView(taken)[key].asInt()} - m_dataManager.attribute(key).asInt();
        memberOf(m_dataManager["attadd"], key) = gain;
    }
    m_dataManager["attribute"] = taken;
    hub().updateData();
}

int GameManager::getActiviyFocusNum(std::string_view name) const
{
    return m_dataManager.section("homeEvent")[name].asInt();
}

void GameManager::minusActivityFocus(std::string_view name)
{
    const Json::Int64 left = Json::Int64{getActiviyFocusNum(name)} - 1;
    memberOf(m_dataManager["homeEvent"], name) = left;
    if (const auto activities = hub().layer<ActivityBadges>("ActivityLayer"); activities && left <= 0)
        activities->updateYellowFocus();
}

} // namespace qen
