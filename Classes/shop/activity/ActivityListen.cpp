#include "shop/activity/ActivityListen.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "engine/action/Action.h"
#include "engine/io/Sound.h"
#include "shop/activity/EventParts.h"

namespace qen {
namespace {

constexpr int NoSongNow = 2101;
constexpr const char* Counter = "recoverPower";

} // namespace

void ActivityListen::onEnter()
{
    m_listened = false;
    m_ui = addEventLayout(*this, "listen_activity");
    m_ui->onTap("ui_btn_listen", [this] { onClickListen(); });
    Request("activity.recoverpower.info")
        .send(
            this, [this](const Reply& reply) { offerSong(reply.ok() && reply.data()["state"].asBool()); }, OwnCodes);
}

void ActivityListen::onExit()
{
    stopAllActions();
    MainSceneSubLayer::onExit();
    if (m_listened)
        Sound::playMusic("mu_bg_operator.mp3", Sound::Repeat::Loop);
}

void ActivityListen::offerSong(bool offered)
{
    m_ui->show("ui_btn_listen", offered);
    m_ui->show("lbl_come_back", !offered);
}

void ActivityListen::onClickListen()
{
    const auto listen = [](JsonView data) {
        updatePlayerFromData(data);
        game().minusActivityFocus(Counter);
    };
    Request("activity.recoverpower.use").apply(listen).send(this, &ActivityListen::onListened, OwnCodes);
}

void ActivityListen::onListened(const Reply& reply)
{
    if (reply.code() == NoSongNow) {
        offerSong(false);
        // From 1 the counter falls to 0, not below, and the badges hear of it. The home screen adds the activities'
        // counters up, and would take a -1 for news.
        memberOf(player()["homeEvent"], Counter) = 1;
        game().minusActivityFocus(Counter);
    }
    if (!reply.ok())
        return toast(refusalText(reply.code()));

    offerSong(false);
    playSong();
    toast(text("power_recover", player().section("attadd")["power"].asInt()));
}

/// The arm comes down once the toast has gone, and then the record turns.
void ActivityListen::playSong()
{
    constexpr float ToastTime = 1.75F;
    constexpr float ArmTime = 1.5F;
    m_listened = true;
    Sound::playMusic("ef_activity_listen.mp3", Sound::Repeat::Once);
    runAction(sequence(delay(ToastTime), call([this] { m_ui->playTimeline("Animation0"); }), delay(ArmTime),
                       call([this] { m_ui->playTimeline("Animation1"); })));
}

} // namespace qen
