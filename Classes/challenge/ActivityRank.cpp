/*
 * Shows the challenge ranking and leads on to its stage. onEnter() builds the screen with an empty
 * list and then asks for the ranking; onRankingLoaded() stores the reply and reloads the list,
 * whose rows showRank() fills from that stored reply. onFight() takes the stage from the same
 * reply.
 */
#include "challenge/ActivityRank.h"

#include "common_widget/list/ListView.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/Features.h"
#include "core/Roles.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/ui/Layout.h"
#include "hub/stages/FightEntryKind.h"

#include <fmt/format.h>

namespace qen {
namespace {

constexpr int Medals = 3;
constexpr Color MedalColor{255, 234, 0};
constexpr Color PlainColor{56, 199, 255};

} // namespace

void ActivityRank::onEnter()
{
    // Drops the ranking of an earlier visit, so onFight() can't use its stage before the new reply
    // has come.
    m_ranking = Reply();
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_activity_rank.json", 1);
    m_ui->onTap("ui_btn_return", [] { hub().replaceLayer("HomeLayer"); });
    m_ui->onTap("ui_btn_award_rule", [] { scenes().pushScene("ActivityRankRuleTips"); });
    m_ui->onTap("ui_btn_fight", [this] { onFight(); });
    m_list = addList(
        *m_ui,
        {.panel = "Panel_Table", .row = "Panel_Item", .empty = "", .gap = 6, .fill = [this](Widget& row, int index) {
             showRank(row, index);
         }});
    // Shows the first prize of the map's entry 1 as a preview, and leaves the place empty if that
    // entry has no prizes.
    if (const auto& topPrizes = tables().m_challengeRewardMap[1].rewards; !topPrizes.empty())
        mountReward(*m_ui, "ui_icon_award", topPrizes.front());
    // Sent last, because the answer is written into the widgets and the list made above.
    Request("challenge.info").send(this, &ActivityRank::onRankingLoaded, OwnCodes);
}

void ActivityRank::onExit()
{
    MainSceneLayer::onExit();
    removeAllChildren();
    m_list.reset();
    m_ui.reset();
}

void ActivityRank::onRankingLoaded(const Reply& reply)
{
    // A refused request leaves m_ranking empty, which keeps the way to the stage closed.
    if (!reply.ok())
        return toast(refusalText(reply.code()));
    m_ranking = reply;
    const JsonView data = m_ranking.data();
    const int rank = data["selfRank"].asInt();
    // Ranks count from 1, so 0 or less means that the hero has no place yet.
    m_ui->setText("ui_text_player_rank", rank < 1 ? text("activity_rank_null") : std::to_string(rank));
    m_ui->setText("ui_text_player_score", text("activity_rank_score", data["selfScore"].asInt()));
    if (data.has("desc"))
        m_ui->setText("ui_text_info", data["desc"].asString());
    m_ui->show("ui_text_rank_null", data["items"].empty());
    // The reply has to be stored before this, as showRank() reads its entries from m_ranking.
    m_list->reload(data["items"].size());
}

void ActivityRank::showRank(Widget& row, int index) const
{
    const JsonView entry = m_ranking.data()["items"][index];
    // Indexes 0 to 2 get medal pictures 1 to 3, and index 3 gets the plain number 4.
    const bool hasMedal = index < Medals;
    row.show("ui_img_rank", hasMedal);
    row.show("ui_text_rank", !hasMedal);
    if (hasMedal)
        row.image("ui_img_rank").setPicture(fmt::format("dynimic_load_res/rank_ui_img_gold{}.png", index + 1));
    row.setText("ui_text_rank", index + 1);
    row.setText("ui_text_name", entry["nickname"].asString());
    row.setText("ui_text_score", text("activity_rank_score", entry["score"].asInt()));
    for (const char* label : {"ui_text_name", "ui_text_score"})
        row.node(label).setColor(hasMedal ? MedalColor : PlainColor);
}

void ActivityRank::onFight() const
{
    // Without the ranking there is no stage to go to.
    if (isSystemOpen(Feature::ActivityRank, "activity_rank_lock") && m_ranking.data().has("code"))
        hub().replaceLayer("FightConfirm", Value::array(FightEntryKind::ChallengeScore, codeTextOf(m_ranking.data())));
}

} // namespace qen
