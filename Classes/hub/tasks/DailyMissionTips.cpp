/*
 * Opens with an empty list and fills it when the reply to "task.get" arrives. From then on
 * `m_tasks` is what the list shows: rows are filled from it by index, and a successful claim
 * removes its entry and reloads. A finished row offers the claim, an unfinished one the way to the
 * place where the task is done, which closes the pop-up.
 */
#include "hub/tasks/DailyMissionTips.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "common_widget/list/ListView.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/Features.h"
#include "core/Roles.h"
#include "data/csv/Cells.h"
#include "engine/ui/Layout.h"
#include "hub/stages/FightEntryKind.h"

namespace qen {
namespace {

constexpr float ListInset = 36;

enum DailyTask {
    // The codes count up from this one, so the order matters: WinTowerFloor is 72100006. A name
    // put in between would shift all that follow.
    WinNormalStages = 72100001,
    WinHardStages,
    WinActivityStages,
    PlayPerfects,
    StrengthenEquipment,
    WinTowerFloor,
    ShareTheGame,
};

} // namespace

void DailyMissionTips::onEnter()
{
    // onTasksListed() only appends, so entries from an earlier visit would show up twice.
    m_tasks.clear();
    m_ui = content().add<Layout>("ui_layout_activity/ui_layout_daily_mission.json");
    m_list = addList(*m_ui, {.panel = "table_list_item",
                             .row = "Panel_Item",
                             .empty = "",
                             .gap = 5,
                             .fill = [this](Widget& row, int index) { showTask(row, m_tasks.at(index)); }});
    closeOnOutsideTap(
        m_ui->node("table_list_item"), [this] { close(closedWithoutAction()); }, ListInset);
    // Sent last, because the reply's handler needs both the layout and the list.
    Request("task.get").param("type", static_cast<int>(TaskType::Daily)).send(this, &DailyMissionTips::onTasksListed);
}

void DailyMissionTips::onExit()
{
    Tips::onExit();
    m_list.reset();
    m_ui.reset();
}

void DailyMissionTips::onTasksListed(const Reply& reply)
{
    for (const JsonView entry : reply.data())
        m_tasks.push_back(TaskEntry::of(entry));
    // Compares whole codes, within the finished tasks first and then the others: a finished
    // 72100004 stands above an unfinished 72100001.
    sortMissionData(m_tasks, 0);
    showTasks();
}

void DailyMissionTips::showTasks()
{
    m_ui->show("ui_fnt_finished", m_tasks.empty());
    m_list->reload(std::ssize(m_tasks));
}

void DailyMissionTips::showTask(Widget& row, const TaskEntry& task)
{
    const Task& record = task.record();
    row.setText("ui_fnt_name", record.desc);
    row.setText("ui_fnt_gift", record.rewardDesc);
    showProgress(row, "ui_fnt_progress", task);
    mountRewards(row, "pnl_reward%d", record.rewards);
    row.show("ui_btn_get", task.finished);
    row.show("ui_btn_go", !task.finished);
    // Copies the task, since the reference points into `m_tasks`, where a claim erases and moves
    // entries.
    row.onTap("ui_btn_get", [this, task] { getRewards(task); });
    row.onTap("ui_btn_go", [this, code = toInt(task.code)] { goForward(code); });
}

void DailyMissionTips::getRewards(const TaskEntry& task)
{
    const auto onClaimed = [this, code = task.code](const Reply& reply) {
        if (!showClaimOutcome(reply))
            return;
        // Found again by its code, as its index may have changed while the request was under way.
        std::erase_if(m_tasks, [&](const TaskEntry& listed) { return listed.code == code; });
        showTasks();
    };
    claimRequest(task, TaskType::Daily).send(this, onClaimed, OwnCodes);
}

void DailyMissionTips::goForward(int code)
{
    // The pop-up closes even if the mode turns out to be locked or the code is unknown; the hero
    // then stays on the current layer. `code` is a plain copy and does not depend on the row that
    // was tapped.
    close();
    switch (code) {
    case WinNormalStages:
    case PlayPerfects: return hub().replaceLayer("WorldLayer");
    case WinHardStages:
        if (isSystemOpen(Feature::HardLevel, "unlock_at"))
            hub().replaceLayer("MapLayer", PointsKey::Hard);
        return;
    case WinActivityStages:
        if (isSystemOpen(Feature::ActivityLevel, "unlock_at"))
            hub().replaceLayer("MapLayer", PointsKey::Activity);
        return;
    case StrengthenEquipment: return hub().replaceLayer("StrengthenLayer");
    case WinTowerFloor:
        if (isSystemOpen(Feature::Challenge, "challenge_level_unenough"))
            hub().replaceLayer("ChallengeConfirmLayer");
        return;
    case ShareTheGame: return hub().replaceLayer("SettingLayer");
    default: return;
    }
}

} // namespace qen
