/*
 * Shows the seven days of the check-in and lets the current one be claimed. The info reply sets
 * the day and whether it is open, and updateData() redraws the rows from these two members. A
 * claim changes the player's data in its apply step, and onCheckedIn() then closes the day on the
 * page without asking the server again.
 */
#include "shop/activity/DailyReward.h"

#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "shop/activity/EventParts.h"

namespace qen {
namespace {

constexpr int Days = 7;

// Serves both the info and the check-in request. Any other code shows nothing from here.
void tellCheckInRefusal(const Reply& reply)
{
    constexpr int WrongPeriod = 1301;
    constexpr int AlreadyMarked = 1302;
    if (reply.code() == WrongPeriod)
        toast("PERIOD_ERR");
    else if (reply.code() == AlreadyMarked)
        toast("ALREADY_MARK");
}

} // namespace

void DailyReward::onEnter()
{
    m_ui = addEventLayout(*this, "sub_activity");
    m_ui->image("ui_img_subtitle").setPicture("ui_layout_activity/activity_title_mark.png");
    m_list = addList(*m_ui, {.panel = "table_list_item", .row = "Panel_Item", .fill = [this](Widget& row, int index) {
                                 showDay(row, index + 1);
                             }});
    Request("activity.daymark.info").onFailure(tellCheckInRefusal).send(this, &DailyReward::onInfo);
}

void DailyReward::onInfo(const Reply& reply)
{
    m_today = reply.data()["day"].asInt();
    m_isOpen = reply.data()["enable"].asBool();
    updateData();
}

void DailyReward::updateData()
{
    // Outside 1 to 7 nothing is reloaded, so the list is not filled and the index below stays
    // within 0 to 6.
    if (m_today < 1 || m_today > Days)
        return;
    m_list->reload(Days);
    m_list->scrollToItem(m_today - 1);
    m_ui->setText("ui_text_info", text("currentPeriod", m_today));
}

void DailyReward::showDay(Widget& row, int day)
{
    const ActivityMark& mark = tables().m_activityMarkMap[day];
    row.setText("ui_fnt_item", text("activity_daily_day", day));
    row.setText("lbl_motto", mark.desc);
    mountRewards(row, "pnl_reward%d", mark.rewards);
    // On day 3 with m_isOpen false, rows 1 to 3 show as claimed and rows 4 to 7 as not yet due.
    showClaim(row, claimStateOfDay(day, m_today, m_isOpen), [this] { onAccept(); });
}

void DailyReward::onAccept()
{
    const auto checkIn = [](JsonView data) {
        grantRewards(data);
        game().minusActivityFocus("dailyMark");
    };
    Request("activity.daymark.checkin")
        .apply(checkIn)
        .onFailure(tellCheckInRefusal)
        .send(this, &DailyReward::onCheckedIn);
}

void DailyReward::onCheckedIn(const Reply& reply)
{
    floatRewards(reply);
    m_isOpen = false;
    updateData();
}

} // namespace qen
