/*
 * Fills a pop-up with one row of prizes for each span of ranks. Row count and row content are
 * virtual, so a derived pop-up can reuse the layout, the list and the closing by an outside tap
 * with other data.
 */
#include "challenge/ActivityRankRuleTips.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "common_widget/list/ListView.h"
#include "common_widget/reward/PublicUtility.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "engine/ui/Layout.h"

namespace qen {
namespace {

constexpr float ListInset = 36;

// A span of 1 to 1 reads as a single rank and 4 to 10 as a range. An end of 0 means that the span
// is open, so 11 to 0 reads as rank 11 and beyond.
std::string ranksText(const ChallengeReward& prize)
{
    if (prize.start == prize.end)
        return text("activity_rank_num1", prize.start);
    if (prize.end != 0)
        return text("activity_rank_num2", prize.start, prize.end);
    return text("activity_rank_numN", prize.start);
}

} // namespace

// Sets m_ui, so an override has to call this before it uses ui().
void ActivityRankRuleTips::onEnter()
{
    m_ui = content().add<Layout>("all_ui_layout_res/ui_layout_activity_rank_rule.json");
    addList(*m_ui, {.panel = "Panel_Table",
                    .row = "Panel_Item",
                    .gap = 8,
                    .fill = [this](Widget& row, int index) { showRow(row, index); }})
        ->reload(rowCount());
    closeOnOutsideTap(
        m_ui->node("Panel_Table"), [this] { close(closedWithoutAction()); }, ListInset);
}

void ActivityRankRuleTips::onExit()
{
    Tips::onExit();
    m_ui.reset();
}

int ActivityRankRuleTips::rowCount() const
{
    return tables().m_challengeRewardMap.size();
}

void ActivityRankRuleTips::showRow(Widget& row, int index) const
{
    // The table's keys start at 1 while rows start at 0, so the keys must run without gaps up to
    // rowCount().
    const ChallengeReward& prize = tables().m_challengeRewardMap[index + 1];
    row.setText("ui_rank_num", ranksText(prize));
    mountRewards(row, "pnl_reward%d", prize.rewards);
}

} // namespace qen
