// What the mission layer and the daily pop-up share: a task as the server lists it, their order, and the claim.
#pragma once

#include "core/Request.h"
#include "data/records/ShopRecords.h"

#include <string>
#include <string_view>
#include <vector>

namespace qen {

class Widget;

enum class TaskType { Main = 1, Daily = 2, Side = 3, Feat = 4 };

struct TaskEntry {
    std::string code;
    int progress = 0;
    /// Done, and waiting to be claimed.
    bool finished = false;

    static TaskEntry of(JsonView json);
    /// Blank for a code that the table lacks.
    const Task& record() const;
};

/// Finished tasks first, then by the code without its first `skippedDigits`; of equals, the later one first.
void sortMissionData(std::vector<TaskEntry>& tasks, std::size_t skippedDigits);

/// How many tasks of the type the home screen's counters say are waiting.
int claimableCount(TaskType type);
/// Once granted, the rewards go into the bag and the type's counter goes down.
Request claimRequest(const TaskEntry& task, TaskType type);
/// Floats the rewards of a claim, or tells why it was refused. Answers whether it was granted.
bool showClaimOutcome(const Reply& reply);

/// Writes "done/target" into a row's label, and fills its bar "bar_progress".
void showProgress(Widget& row, std::string_view label, const TaskEntry& task);

} // namespace qen
