/*
 * Holds what both task lists share: reading, sorting, claiming and showing a task. An entry
 * carries only its code, progress and finished mark; texts, steps and rewards come from the task
 * table by that code. claimRequest() carries the changes to the player's state with the request,
 * and showClaimOutcome() tells the hero the result.
 */
#include "hub/tasks/Tasks.h"

#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Widget.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

constexpr int AlreadyClaimed = 1001;
constexpr int NotFinished = 1002;
constexpr int NoSuchTask = 1003;

std::string counterKey(TaskType type)
{
    return std::to_string(static_cast<int>(type));
}

} // namespace

TaskEntry TaskEntry::of(JsonView json)
{
    return {codeTextOf(json), json["progress"].asInt(), json["finish"].asBool()};
}

const Task& TaskEntry::record() const
{
    return tables().m_taskMap[toInt(code)];
}

void sortMissionData(std::vector<TaskEntry>& tasks, std::size_t skippedDigits)
{
    // The stable sort keeps this reversed order among equal keys: with one digit skipped, 15 and
    // 25 tie, and the one listed later comes first.
    std::ranges::reverse(tasks);
    std::ranges::stable_sort(tasks, {}, [skippedDigits](const TaskEntry& task) {
        // False sorts before true, which puts finished tasks on top. The limit is there because
        // substr throws when it starts beyond the end.
        return std::pair(!task.finished, toInt(task.code.substr(std::min(skippedDigits, task.code.size()))));
    });
}

int claimableCount(TaskType type)
{
    return player().section("homeEvent")["task"][counterKey(type)].asInt();
}

Request claimRequest(const TaskEntry& task, TaskType type)
{
    return Request("task.accept").param("code", task.code).apply([type](JsonView data) {
        // Stays at 0 if the counter had already run out.
        const int left = std::max(claimableCount(type) - 1, 0);
        memberOf(memberOf(player()["homeEvent"], "task"), counterKey(type)) = left;
        grantRewards(data);
    });
}

bool showClaimOutcome(const Reply& reply)
{
    switch (reply.code()) {
    case 0: PublicUtility::showRewardsAnim(reply.data()["rewards"]); break;
    case AlreadyClaimed: toast("TASK_ACCEPT_ALREADY "); break;
    case NotFinished: toast("TASK_ACCEPT_NOTFINISH "); break;
    case NoSuchTask: toast("TASK_ACCEPT_INVALID "); break;
    default: break;
    }
    // Callers drop the task from their list only on true; codes not named above get no message
    // here.
    return reply.ok();
}

void showProgress(Widget& row, std::string_view label, const TaskEntry& task)
{
    const int steps = task.record().steps;
    // A finished task shows as full whatever its progress says: 7 of 10 becomes 10/10.
    const int done = task.finished ? steps : task.progress;
    row.setText(label, fmt::format("{}/{}", done, steps));
    Bar& bar = row.bar("bar_progress");
    bar.setFillPicture(task.finished ? "ui/bar_gold_thin.png" : "ui/bar_cyan_thin.png");
    bar.setShare(done, steps);
}

} // namespace qen
