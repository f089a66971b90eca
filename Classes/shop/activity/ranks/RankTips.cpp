/*
 * Shows the rules text of one ranking in a scroll pane and closes with RulesRead on a tap outside
 * it.
 */
#include "shop/activity/ranks/RankTips.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/ScreenHelpers.h"
#include "data/StaticData.h"
#include "engine/ui/Layout.h"
#include "shop/activity/ranks/PeriodRanks.h"

namespace qen {
namespace {

constexpr int RulesRead = 1304;

std::string rulesOf(int type)
{
    // An argument out of range gives an empty text, where at() would throw. Type 1 looks up
    // "activity.lotteryRank".
    if (type < 0 || type >= std::ssize(PeriodRanks))
        return {};
    return tables().m_pointDescMap[std::string("activity.") + PeriodRanks.at(type).name].desc;
}

} // namespace

void RankTips::onEnter()
{
    const auto ui = content().add<Layout>("ui_layout_activity/ui_layout_rankTips.json");
    showMarkup(ui->label("lbl_text"), "\n" + rulesOf(enterArg().asInt()));
    ScrollPane& rules = ui->scroll("pnl_scroll");
    // Comes after the text is set, since the content's size depends on it.
    rules.fitContent();
    closeOnOutsideTap(rules, [this] { close(RulesRead); });
}

} // namespace qen
