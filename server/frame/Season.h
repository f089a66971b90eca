// The run of an event: whole weeks from a Monday on. Each season is followed at once by the next, so that an event is
// on at any date.
#pragma once

#include "server/frame/Calendar.h"

#include <json/value.h>

namespace qen::server {

struct Season {
    int firstDay = 0;
    int lastDay = 0;

    /// The season of so many weeks that `time` falls in.
    static constexpr Season at(Time time, int weeks = 1)
    {
        const int firstWeek = weekOf(time) / weeks * weeks;
        return {firstDayOfWeek(firstWeek), firstDayOfWeek(firstWeek + weeks) - 1};
    }

    /// Adds its "start" and "end" to a reply's data.
    Json::Value dated(Json::Value data) const
    {
        data["start"] = startOfDay(firstDay);
        data["end"] = startOfDay(lastDay + 1);
        return data;
    }
};

} // namespace qen::server
