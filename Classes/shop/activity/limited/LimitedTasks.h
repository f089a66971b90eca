// The limited-time events as the server reports them: numbered groups of tasks, each group with its own period.
#pragma once

#include "engine/io/Json.h"

#include <string>
#include <vector>

namespace qen {

class StaticData;

struct LimitedTask {
    int code = 0;
    int progress = 0;
    bool isFinished = false;
    bool isAccepted = false;
};

struct LimitedGroup {
    /// Its number, as the reply and "homeEvent" write it.
    std::string name;
    /// Its "start" and "end".
    Json::Value period;
    /// From the top of the list down.
    std::vector<LimitedTask> tasks;
    /// While above 0 its tab has a badge.
    int waiting = 0;

    /// The first task that can be claimed, or else the one at which the finished tasks end.
    int taskToShow() const;
    /// Marks a task as claimed; one of another group changes nothing.
    void accept(int code);
};

/// The first six groups that have a task. A task that the tables do not know is left out.
std::vector<LimitedGroup> readLimitedGroups(JsonView data, JsonView counters, const StaticData& tables);

} // namespace qen
