/*
 * Shows the tower floor the hero has reached and starts its fight or a revive. Nothing is built
 * until the "battle.info" reply arrives; then build() makes the widgets and updateInfo() fills
 * them. A successful revive goes through updateInfo() again without a rebuild. The floor is kept
 * as a copy in m_floor, which the helpers and the tap handlers read through floor().
 */
#include "challenge/ChallengeConfirmLayer.h"

#include "common_widget/GradePicture.h"
#include "common_widget/PlayerHead.h"
#include "common_widget/ScreenHelpers.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/ui/Layout.h"
#include "hub/social/PlayerTips.h"
#include "hub/stages/FightEntryKind.h"
#include "hub/stages/StageWidgets.h"

#include <fmt/format.h>

namespace qen {
namespace {

constexpr float RequestDelay = 0.1F;
// The two refusals of a revive that onRevived() answers with a dialog leading to a remedy.
constexpr int DiamondsLack = 1902;
constexpr int NoRevivesLeft = 1910;

} // namespace

void ChallengeConfirmLayer::onEnter()
{
    scheduleOnce(RequestDelay, [this] {
        // A refusal is told in a toast: Retry would only be refused again.
        const auto onInfo = [this](const Reply& reply) {
            build();
            updateInfo(reply.data());
        };
        Request("battle.info").send(this, onInfo, AlertCodes);
    });
}

void ChallengeConfirmLayer::onExit()
{
    MainSceneLayer::onExit();
    // Cancels the delayed request if the player leaves before it has been sent.
    unscheduleAll();
    removeAllChildren();
    m_ui.reset();
    m_floor = {};
}

void ChallengeConfirmLayer::build()
{
    removeAllChildren();
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_challenge.json", 1);
    m_ui->playTimeline("hover");
    m_ui->setText("ui_text_refresh_time", text("battle_refresh_time", tables().intSetting("battleRefreshTime")));
    mountSpeedDrum(*m_ui);

    m_ui->onTap("ui_btn_begin", [this] { onBegin(); });
    m_ui->onTap("ui_btn_revive", [this] {
        Request("battle.revive").apply(updatePlayer).send(this, &ChallengeConfirmLayer::onRevived, OwnCodes);
    });
    m_ui->onTap("ui_btn_rule", [] { scenes().pushScene("ChallengeRuleLayer", "challenge_rules.csv"); });
    m_ui->onTap("ui_btn_award", [] { scenes().pushScene("ChallengeExpectedAwardLayer"); });
    // The handler reads the floor at the time of the tap, so it finds the current defender after
    // an update too.
    m_ui->onTap("ui_img_icon_board_0", [this] { showPlayerCard(floor()["defender"].asUInt64()); });
    m_ui->onTap("ui_btn_return", [] { hub().replaceLayer("HomeLayer"); });
}

void ChallengeConfirmLayer::updateInfo(JsonView floor)
{
    // Copied first, because showDefender() and showReviveOffer() read the member and not the
    // parameter, and the reply's data need not outlast this call.
    m_floor = floor.value();
    const bool fallen = floor["die"].asBool();
    m_ui->show("ui_ctn_all", !floor.isNull());
    m_ui->show("ui_img_clear_tips", floor.isNull());
    m_ui->show("ui_ctn_speed", !fallen);
    m_ui->show("ui_img_revive_board", fallen);
    if (floor.isNull())
        return m_ui->image("ui_img_monster").setPicture("all_ui_layout_res/cc_ui_img_clear.png");

    player().m_challengeInfo = m_floor;
    m_ui->setText("ui_atl_level_num", fmt::format(":{};", floor["plies"].asInt()));
    // Both lookups may come back null for an unknown code, in which case the name or picture stays
    // as it was.
    if (const PointBase* stage = tables().getPointByCode(asCode(floor["point"]))) {
        m_ui->setText("lbl_stage", stage->name);
        if (const Monster* monster = tables().m_monsterMap.find(stage->monster))
            m_ui->image("ui_img_monster").setPicture(figurePicture(*monster));
    }
    showDefender();
    if (fallen)
        showReviveOffer();
    // The same checks as a tap on Challenge makes, which explains.
    const bool bagFull = player().getGoodsCount() >= player().attribute("bagLimit").asInt();
    // Being fallen outranks a full bag, the same order as in onBegin(), so the reason by the
    // button matches what the tap would say. A bag with 50 of 50 goods already counts as full.
    showAllowed(m_ui->button("ui_btn_begin"), text("tower_begin"),
                fallen    ? text("tower_short_fallen")
                : bagFull ? text("stage_short_bag")
                          : "");
}

void ChallengeConfirmLayer::showDefender()
{
    showPlayer(*m_ui, floor(), {.vip = "ui_atl_vip", .level = "ui_text_level", .name = "ui_text_name"});
    m_ui->image("ui_img_ctrl_grade").setPicture(gradePicture(floor()["defenderGrade"].asInt()));
    m_ui->setText("ui_atl_ctrl_score", floor()["defenderScore"].asInt());
}

// Without a price for this number of revives the price panel is hidden, and the 0 written below
// goes unseen.
void ChallengeConfirmLayer::showReviveOffer()
{
    const std::optional<int> price = tables().revivePrice(floor()["reviveTimes"].asInt());
    m_ui->show("pnl_price", price.has_value());
    m_ui->setText("ui_atl_revive_num", price.value_or(0));
    m_ui->setText("ui_text_revive_tips", text("battle_revive_tips", floor()["plies"].asInt()));
}

// Passes the floor's point and defender on to the AssistLayer. The defender's id is handed over as
// an unsigned 64-bit number, because a plain int couldn't hold its full range.
void ChallengeConfirmLayer::onBegin() const
{
    if (floor()["die"].asBool())
        return toast(text("challenge_die"));
    if (player().getGoodsCount() >= player().attribute("bagLimit").asInt())
        return showAlertDialog(text("bagLack"), AlertBagFull);
    hub().replaceLayer("AssistLayer", Value::array(FightEntryKind::Tower, asCodeText(floor()["point"]), 0,
                                                   IntegerU64{floor()["defender"].asUInt64()}));
}

void ChallengeConfirmLayer::onRevived(const Reply& reply)
{
    // The reply nests the floor under "info", unlike that of "battle.info", where it is the data
    // itself.
    if (reply.ok())
        updateInfo(reply.data()["info"]);
    else if (reply.code() == DiamondsLack)
        showAlertDialog(text("cny_not_enough"), AlertRecharge);
    else if (reply.code() == NoRevivesLeft)
        showAlertDialog(text("battle_revive_times", "\n"), AlertBuyVip);
}

} // namespace qen
