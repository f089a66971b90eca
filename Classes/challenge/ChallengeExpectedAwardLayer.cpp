/*
 * Reuses the rank prize pop-up to list what the tower's floors pay, replacing the rows' source,
 * the title and the info text, which gives way to the VIP badge.
 */
#include "challenge/ChallengeExpectedAwardLayer.h"

#include "challenge/ChallengeRewardPri.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "data/TowerPrizes.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace qen {

void ChallengeExpectedAwardLayer::onEnter()
{
    // Has to come first, as ui() is valid only once the base class has loaded the layout.
    ActivityRankRuleTips::onEnter();
    ui().setText("lbl_title", text("tower_prizes_title"));
    ChallengeRewardPri::showInPlaceOf(ui(), "ui_text_info");
}

int ChallengeExpectedAwardLayer::rowCount() const
{
    return tables().m_battleDropMap.size();
}

void ChallengeExpectedAwardLayer::showRow(Widget& row, int index) const
{
    const BattleDrop& floor = tables().m_battleDropMap[index + 1];
    const int vipBonus = tables().m_vipInfoMap[player().attribute("vip").asInt()].battleCoins;
    Json::Value prizes(Json::arrayValue);
    Json::Value coins = PublicUtility::getJsonBySbuItem({ItemType::Coins, SubItem::NoCode, 0});
    // Replaces the count of 0 given above with the coins for this floor at the hero's level and
    // VIP bonus.
    coins["count"] = towerCoins(floor, player().attribute("level").asInt(), vipBonus);
    prizes.append(coins);
    // The drops aren't known beforehand, so a floor with dropsNum 2 shows three prizes: the coins
    // and two placeholders.
    for (int drop = 0; drop < floor.dropsNum; ++drop)
        prizes.append(PublicUtility::getJsonBySbuItem({ItemType::Placeholder, SubItem::NoCode, 1}));

    row.setText("ui_rank_num", text("activity_rank_num3", floor.plies));
    mountRewards(row, "pnl_reward%d", prizes);
}

} // namespace qen
