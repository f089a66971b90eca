/*
 * Turns the server's reply into groups of tasks and answers what the list needs to know about
 * them. Unknown tasks are dropped first, and a group left with none is dropped after that. The
 * badge count comes from separate counters, not from the tasks.
 */
#include "shop/activity/limited/LimitedTasks.h"

#include "data/Items.h"
#include "data/StaticData.h"

#include <algorithm>

namespace qen {
namespace {

constexpr std::size_t MostGroups = 6;

std::vector<LimitedTask> readTasks(JsonView items, const StaticData& tables)
{
    std::vector<LimitedTask> tasks;
    for (const JsonView item : items) {
        if (tables.m_periodActivityMap.contains(codeOf(item))) {
            tasks.push_back({.code = codeOf(item),
                             .progress = toInt(item["progress"].asString()),
                             .isFinished = item["finish"].asBool(),
                             .isAccepted = item["accept"].asBool()});
        }
    }
    // Codes are ordered as text: 9, 10 and 100 become 10, 100, 9. Codes of equal length keep their
    // numeric order.
    std::ranges::sort(tasks, {}, [](const LimitedTask& task) { return std::to_string(task.code); });
    return tasks;
}

} // namespace

int LimitedGroup::taskToShow() const
{
    const int count = static_cast<int>(tasks.size());
    for (int index = 0; index < count; ++index) {
        if (tasks[index].isFinished && !tasks[index].isAccepted)
            return index;
    }
    // Searches upwards from the end. With two claimed tasks followed by two unfinished ones it
    // returns 1, the last finished. If all tasks are alike, or there are fewer than two, the
    // result is 0.
    for (int index = count - 2; index >= 0; --index) {
        if (tasks[index].isFinished != tasks[index + 1].isFinished)
            return index;
    }
    return 0;
}

void LimitedGroup::accept(int code)
{
    if (const auto task = std::ranges::find(tasks, code, &LimitedTask::code); task != tasks.end()) {
        task->isAccepted = true;
        // Lowered on each call that finds the task, so call this once per granted claim.
        --waiting;
    }
}

std::vector<LimitedGroup> readLimitedGroups(JsonView data, JsonView counters, const StaticData& tables)
{
    std::vector<LimitedGroup> groups;
    for (int number = 1; number <= data.size() && groups.size() < MostGroups; ++number) {
        // The name keeps the server's number: if group 2 is dropped, the names run "1", "3".
        LimitedGroup group{.name = std::to_string(number)};
        const JsonView sent = data[group.name];
        for (const char* moment : {"start", "end"})
            memberOf(group.period, moment) = sent[moment].value();
        group.tasks = readTasks(sent["items"], tables);
        group.waiting = counters[group.name].asInt();
        if (!group.tasks.empty())
            groups.push_back(std::move(group));
    }
    return groups;
}

} // namespace qen
