/*
 * Hosts one registered layer at a time between the background and the bars. On entry with the
 * player's data at hand it goes straight on; otherwise it masks the top bar, requests the data,
 * and onPlayerLoaded() stores them before it shows the home screen and starts the guide. Both ways
 * of showing a layer end in attachLayer(), which takes the old one off first. Layers taken off
 * stay in m_layers, ready to be shown again, until clearLayer() makes those with caches drop them.
 */
#include "hub/main/MainScene.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/platform/GamePlatform.h"
#include "core/screen/SceneManager.h"
#include "engine/io/Sound.h"
#include "hub/main/NoticeStrip.h"
#include "hub/main/PowerClock.h"
#include "hub/main/TopBar.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace qen {
namespace {

constexpr int BackgroundZ = -1;
constexpr int TopBarZ = 1;
constexpr int MarqueeZ = 10;
constexpr int HostedZ = 0;
/// Under every layer that comes later, as the home screen is the first one shown after the data is loaded.
constexpr int FirstLayerZ = -1;
constexpr int HomeBackground = 7;
constexpr float PauseAfterTutorial = 0.5F;

// Layers are registered with an index into this list, and HomeBackground is one too, so new
// pictures belong at the end.
constexpr std::array Backgrounds{
    "ui_img_account_background.jpg",
    "ui_img_account_background_dark.jpg",
    "ui_bg_soul_bg.jpg",
    "ui_img_account_background_shop.jpg",
    "ui_bg_taobao.jpg",
    "ui_img_wormhole_bg.jpg",
    "activity_gift_bg.jpg",
    "home_ui_img_beijing.jpg",
    "ui_img_bg_role.jpg",
    "ui_bg_vip_reward.jpg",
};

void reportGameEntry()
{
    // Reads the hero from the player's data, so it must run after they are stored. The last field
    // is 1 for an account that had no player before this entry, otherwise 0.
    const GameEntry& entry = game().gameEntry();
    const JsonView hero = player().section("attribute");
    const std::int64_t serverId = GamePlatform::serverId(entry.areaId);
    GamePlatform::callEnterGame(fmt::format("{};{};{};{};{};{}", serverId, entry.areaName, hero["id"].asUInt64(),
                                            hero["nickname"].asString(), hero["level"].asInt(),
                                            entry.hadPlayer ? 0 : 1));
}

} // namespace

void MainScene::init()
{
    m_background = make<Sprite>();
    m_background->setPosition(ScreenCenter);
    addChild(m_background, BackgroundZ);
    setBackground(HomeBackground);

    // The clock and the bar call each other. Both callbacks look up the member when they run, so
    // the clock may be made first as long as it does not call back before the bar exists.
    m_power = add<PowerClock>([this] { m_topBar->showPower(); });
    m_topBar = make<TopBar>([this] { m_power->offerPower(); });
    addChild(m_topBar, TopBarZ);
    m_marquee = make<NoticeStrip>();
    addChild(m_marquee, MarqueeZ);
}

void MainScene::registerLayer(const std::string& name, const std::shared_ptr<MainSceneLayer>& layer, int background)
{
    layer->setName(name);
    m_layers[name] = {layer, background};
}

std::vector<std::string> MainScene::layerNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, hosted] : m_layers)
        names.push_back(name);
    return names;
}

int MainScene::powerCountdown() const
{
    return m_power->countdown();
}

void MainScene::onEnter()
{
    // Reset on each entry, or startGuideAndMarquee() would advance the guide again on a later
    // return to the hub.
    m_tutorialEnded = false;
    if (player().section("inited").asBool()) {
        m_power->recover();
        if (enterArg().isString())
            replaceLayer(enterArg().asString());
        startGuideAndMarquee();
    } else {
        m_tutorialEnded = enterArg() == TutorialEnded;
        // Stays up until startGuideAndMarquee() hides it, once the data are there.
        m_topBar->show("Panel_Mask");
        scheduleOnce("load", m_tutorialEnded ? PauseAfterTutorial : 0, [this] { loadPlayer(); });
    }

    if (!Sound::isMusicPlaying())
        Sound::playMusic("mu_bg_operator.mp3", Sound::Repeat::Loop);
    checkMaxAnim();
    m_marquee->setNotice();
}

void MainScene::loadPlayer()
{
    if (m_tutorialEnded) {
        scenes().removeScene("StoryScene");
        scenes().removeScene("GameGuideScene");
    }
    Request("player.getInit").send(this, &MainScene::onPlayerLoaded);
}

void MainScene::onPlayerLoaded(const Reply& reply)
{
    // The hero is checked first, so a reply without one is never merged into the player's data.
    if (!DataManager::holdsHero(reply.data()) || !player().appendInitData(reply.json()))
        return showSystemDialog("login failed!", AlertRelogin);
    // From here on a later onEnter() skips the loading, and onPopBack() no longer logs out.
    player()["inited"] = true;
    updateData();
    checkMaxAnim();
    updateAttributeData();
    m_power->recover();
    runLayer("HomeLayer");
    startGuideAndMarquee();
    reportGameEntry();
    if (const auto recharge = layer<PaymentListener>("ShopRechargeLayer"))
        recharge->checkPaidOrders();
}

void MainScene::startGuideAndMarquee()
{
    // After the tutorial the guide is moved on a step before it resumes.
    if (m_tutorialEnded)
        guide().nextStep();
    guide().goOn();
    m_topBar->hide("Panel_Mask");
    m_marquee->fetchNotices();
}

void MainScene::replaceLayer(std::string_view name, const Value& argument)
{
    const auto found = m_layers.find(name);
    // An unknown name is ignored, and so is the layer already shown, which does not receive the
    // new argument either.
    if (found == m_layers.end() || found->second.layer == m_current)
        return;
    attachLayer(found->second, argument, HostedZ);
}

void MainScene::runLayer(std::string_view name)
{
    if (const auto found = m_layers.find(name); found != m_layers.end())
        attachLayer(found->second, {}, FirstLayerZ);
}

void MainScene::attachLayer(const Hosted& hosted, const Value& argument, int zOrder)
{
    const Value kept = argument; // It may be the old layer's own, which that drops as it leaves.
    // Detaching first also lets runLayer() show the current layer again, as it has no parent by
    // the time it is added.
    detachLayer();

    const auto& [layer, background] = hosted;
    m_current = layer;
    setBackground(background);
    m_topBar->showPlace(layer->name());
    // Set before the layer is added, since its onEnter() reads the argument.
    layer->setEnterArg(kept);
    addChild(layer, zOrder);
}

void MainScene::detachLayer()
{
    // m_current is empty before the old layer leaves, so code that runs during its exit finds no
    // current layer.
    if (const auto old = std::exchange(m_current, nullptr))
        old->removeFromParent(Cleanup::No);
}

std::shared_ptr<GameLayer> MainScene::getRegisterLayer(std::string_view name) const
{
    const auto found = m_layers.find(name);
    return found == m_layers.end() ? nullptr : found->second.layer;
}

void MainScene::setBackground(int index)
{
    // With ten pictures, 0 to 9 pass; other values never index the array.
    const bool exists = index >= 0 && index < std::ssize(Backgrounds);
    m_background->setPicture(exists ? std::string("dynimic_load_res/") + Backgrounds[index] : "");
}

void MainScene::updateData()
{
    // Before the hero is loaded there is nothing to show in the bars.
    if (player().section("attribute").isNull())
        return;
    m_topBar->showHero();
    m_power->restIfFull();
    if (m_current && m_current->isOnStage())
        m_current->updateLayerData();
}

void MainScene::updateAttributeData()
{
    if (const auto attributes = layer<AttributeDisplay>("AttributeLayer"))
        attributes->updateData();
}

void MainScene::updateNewFlag(bool show)
{
    m_topBar->showShopMark(show);
}

void MainScene::checkMaxAnim()
{
    m_topBar->animateLevel();
}

void MainScene::clearLayer()
{
    // The shown layer is taken off first, so that clearData() does not pull the views from under a
    // layer on stage. The loop then reaches the hidden layers too.
    detachLayer();
    for (const auto& [name, hosted] : m_layers)
        if (const auto cache = std::dynamic_pointer_cast<CachesData>(hosted.layer))
            cache->clearData();
    m_power->reset();
    m_marquee->clear();
    setBackground(0);
}

void MainScene::onPopBack(const Value& result)
{
    // Without the hero's data the hub has nothing to show, and a dialog that gives up on them leads back to the login.
    if (!player().section("inited").asBool() && !result.isNull())
        return game().logOut();
    // The local copy keeps the layer alive through the call, even if its handler replaces it and
    // m_current changes.
    if (const auto shown = m_current)
        shown->onPopBack(result);
}

void MainScene::onResume()
{
    m_marquee->setNotice();
    m_power->recover();
}

} // namespace qen
