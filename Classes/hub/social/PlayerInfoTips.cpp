/*
 * Fills a pop-up with the hero's figures from the player's state, draws it at once and again when
 * the server's answer to "player.recover" arrives. A repeating task calls showPower alone, so the
 * times move on while the other values wait for showValues. The pop-up keeps no figures of its own
 * and reads them anew at each drawing.
 */
#include "hub/social/PlayerInfoTips.h"

#include "common_widget/PlayerHead.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "core/GameManager.h"
#include "core/Request.h"
#include "core/screen/SceneManager.h"
#include "data/StaticData.h"
#include "engine/ui/Bar.h"
#include "hub/main/MainScene.h"
#include "hub/main/PowerClock.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

constexpr std::string_view TimeSeparator = " : ";

void showShare(Widget& ui, std::string_view digits, std::string_view bar, int part, int whole)
{
    ui.setText(digits, fmt::format("{}/{}", part, whole));
    // Taking at least 1 as the divisor avoids a division by zero when the whole is 0. For 30 of
    // 120 the bar stands at 25 percent.
    ui.bar(bar).setPercent(100 * static_cast<float>(part) / static_cast<float>(std::max(whole, 1)));
}

} // namespace

void PlayerInfoTips::onEnter()
{
    m_ui = content().add<Layout>("all_ui_layout_res/ui_layout_playerInfoTips.json");
    m_ui->onTap("btn_showVip", [this] {
        close();
        hub().replaceLayer("VipLayer");
    });
    showValues();
    m_ui->schedule("countdown", 1, [this] { showPower(); });
    Request("player.recover")
        .send(
            this,
            [this](const Reply& reply) {
                // After a failure the values drawn on entering simply stay.
                if (reply.ok())
                    showValues();
            },
            OwnCodes);
}

void PlayerInfoTips::showValues()
{
    const JsonView hero = player().section("attribute");
    showPlayer(*m_ui, hero, {.head = "img_icon", .vip = "", .level = "atl_level", .name = "lbl_name"});
    m_ui->setText("atl_vip", vipText(hero["vip"].asInt()));
    m_ui->setText("atl_fight", mightText(hero["fc"].asInt()));
    m_ui->setText("atl_coin", hero["coins"].asInt());
    m_ui->setText("atl_dia", hero["cny"].asInt());
    m_ui->setText("atl_song", hero["mgp"].asInt());
    m_ui->setText("atl_sb", hero["sbp"].asInt());
    showExp();
    showPower();
}

// Below the top level the goal is the record of the next one: at level 12, that of 13. At the top
// level the hero's own record serves as both part and whole, which gives a full bar. Without a
// record the panel is hidden.
void PlayerInfoTips::showExp()
{
    const bool atMax = player().attribute("maxLevel").asBool();
    const PlayerBase* goal = tables().m_playerBaseMap.find(player().attribute("level").asInt() + (atMax ? 0 : 1));
    m_ui->show("pnl_exp", goal != nullptr);
    if (goal)
        showShare(*m_ui, "atl_exp", "bar_exp", atMax ? goal->exp : player().attribute("exp").asInt(), goal->exp);
}

void PlayerInfoTips::showPower()
{
    const int power = player().attribute("power").asInt();
    const int next = scenes().getRegisterScene<MainScene>("MainScene")->powerCountdown();
    // The next point has its own countdown, so it is left out here. With a limit of 100, 97
    // points, 40 until the next and a setting of 300, two points remain and the full time is 40 +
    // 2 * 300 = 640. At or above the limit the count is 0.
    const int pointsAfterNext = std::max(powerLimit() - power - 1, 0);
    const std::int64_t full = next + std::int64_t{pointsAfterNext} * tables().intSetting("powerCountDown");
    showShare(*m_ui, "atl_strength", "bar_power", power, powerLimit());
    m_ui->setText("lbl_timeOne", countdownText(next, TimeSeparator));
    m_ui->setText("lbl_timeFull", countdownText(full, TimeSeparator));
}

void PlayerInfoTips::onTouchEnded(const Touch&)
{
    close(closedWithoutAction());
}

} // namespace qen
