/*
 * Joins two sources in one list: the static table supplies the days and their rewards, the server
 * supplies the current day and whether it is already marked. Both onInfo() and onCheckedIn() first
 * update the members and then call updateTableView(), because showDay() reads them while the rows
 * are filled.
 */
#include "shop/activity/ActivityOpenTips.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "shop/activity/EventParts.h"

#include <algorithm>

namespace qen {
namespace {

/// A touch that starts beside the list, within this much of either of its sides, or anywhere off it, closes.
constexpr float TableInset = 36;

} // namespace

void ActivityOpenTips::onEnter()
{
    const auto ui = content().add<Layout>("all_ui_layout_res/ui_layout_limit_open.json");
    m_list = addList(*ui, {.panel = "table_list_item", .row = "Panel_Item", .fill = [this](Widget& row, int index) {
                               showDay(row, index + 1);
                           }});
    closeOnOutsideTap(
        ui->node("table_list_item"), [this] { close(closedWithoutAction()); }, TableInset);
    Request("activity.openmark.info").send(this, &ActivityOpenTips::onInfo);
}

void ActivityOpenTips::onInfo(const Reply& reply)
{
    m_today = reply.data()["current"].asInt();
    m_isMarked = reply.data()["marked"].asBool();
    updateTableView();
}

void ActivityOpenTips::updateTableView()
{
    m_list->reload(tables().m_openMarkMap.size());
    // Days count from 1 and items from 0. With 30 days in the table, day 3 scrolls to item 2 and
    // day 45 to item 29. The outer max keeps an empty table or a day of 0 at item 0.
    m_list->scrollToItem(std::max(std::min(m_today, m_list->count()) - 1, 0));
}

void ActivityOpenTips::showDay(Widget& row, int day)
{
    row.setText("ui_rank_num", text("activity_rank_num4", day));
    mountRewards(row, "pnl_reward%d", tables().m_openMarkMap[day].rewards);
    // Inverted, since claimStateOfDay() asks whether today's reward can still be had.
    showClaim(row, claimStateOfDay(day, m_today, !m_isMarked), [this] { getRewards(); });
}

void ActivityOpenTips::getRewards()
{
    const auto checkIn = [](JsonView data) {
        grantRewards(data);
        // Never below 0, which would tell the home screen that the opening days are over.
        const int waiting = game().getActiviyFocusNum("openMark");
        // Raising the count to 1 before subtracting sets the floor: 3 becomes 2, while 1, 0 and -1
        // all become 0.
        memberOf(player()["homeEvent"], "openMark") = std::max(waiting, 1) - 1;
    };
    Request("activity.openmark.checkin").apply(checkIn).send(this, &ActivityOpenTips::onCheckedIn);
}

void ActivityOpenTips::onCheckedIn(const Reply& reply)
{
    floatRewards(reply);
    m_isMarked = true;
    updateTableView();
}

} // namespace qen
