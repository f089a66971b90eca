/*
 * Lists the tasks of one group and claims their rewards. The layer owns a copy of the group, and
 * the rows are filled from that copy. A granted claim marks the copy, tells the owner through
 * m_claimed and then refreshes the rows.
 */
#include "shop/activity/limited/SubActivityLayer.h"

#include "common_widget/reward/PublicUtility.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "shop/activity/EventParts.h"

#include <algorithm>

namespace qen {
namespace {

void tellTaskRefusal(const Reply& reply)
{
    // The later names count on from the first, so NotFinished is 1002 and NoSuchTask is 1003.
    enum { AlreadyClaimed = 1001, NotFinished, NoSuchTask };
    switch (reply.code()) {
    case AlreadyClaimed: return toast("TASK_ACCEPT_ALREADY ");
    case NotFinished: return toast("TASK_ACCEPT_NOTFINISH ");
    case NoSuchTask: return toast("TASK_ACCEPT_INVALID ");
    default: return;
    }
}

ClaimState claimStateOf(const LimitedTask& task)
{
    if (!task.isFinished)
        return ClaimState::NotYet;
    return task.isAccepted ? ClaimState::Claimed : ClaimState::Open;
}

} // namespace

void SubActivityLayer::init()
{
    m_ui = addEventLayout(*this, "sub_activity");
    m_ui->image("ui_img_subtitle").setPicture("ui_layout_activity/limit_activity.png");
    m_list = addList(*m_ui, {.panel = "table_list_item",
                             .row = "Panel_Item",
                             .empty = "limited_empty",
                             .fill = [this](Widget& row, int index) { showTask(row, m_group.tasks[index]); }});
}

void SubActivityLayer::setDataAndRefesh(LimitedGroup group)
{
    // Must come before the reload, because the filler indexes m_group.tasks.
    m_group = std::move(group);
    m_list->reload(std::ssize(m_group.tasks));
    if (m_group.tasks.empty())
        return;
    m_ui->setText("ui_text_info", periodText(m_group.period));
    m_list->scrollToItem(m_group.taskToShow());
}

void SubActivityLayer::getRewards(int code)
{
    // The code is bound into the callback, so the claim is credited to the right task even if
    // another group is shown when the reply arrives.
    Request("periodactivity.accept")
        .param("code", code)
        .apply(grantRewards)
        .onFailure(tellTaskRefusal)
        .send(this, std::bind_front(&SubActivityLayer::onGetRewards, this, code));
}

void SubActivityLayer::onGetRewards(int code, const Reply& reply)
{
    // Does nothing if the list has moved on to another group; the owner is still told and marks
    // its own copy.
    m_group.accept(code);
    m_claimed(code, reply);
    m_list->refresh();
}

void SubActivityLayer::showTask(Widget& row, const LimitedTask& task)
{
    const PeriodActivity& record = tables().m_periodActivityMap[task.code];
    // A finished task always shows a full bar, whatever progress was sent. An unfinished one at 3
    // of 10 steps shows 30 percent, and the max below prevents a division by zero when the table
    // gives 0 steps.
    const int progress = task.isFinished ? record.steps : task.progress;
    row.setText("ui_fnt_item", record.desc);
    row.show("pnl_progress");
    row.setText("ui_fnt_progress", text("mission_progress", progress, record.steps));
    row.bar("bar_progress")
        .setPercent(100 * static_cast<float>(progress) / static_cast<float>(std::max(record.steps, 1)));
    mountRewards(row, "pnl_reward%d", record.rewards);
    // The code is copied, since `task` refers into m_group, which the next setDataAndRefesh()
    // replaces.
    showClaim(row, claimStateOf(task), [this, code = task.code] { getRewards(code); });
}

} // namespace qen
