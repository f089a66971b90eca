// The game's calendar. Times are milliseconds since the epoch; days turn at midnight in UTC+8.
#pragma once

#include <cstdint>

namespace qen::server {

using Time = std::int64_t;

constexpr Time Second = 1000;
constexpr Time Minute = 60 * Second;
constexpr Time Hour = 60 * Minute;
constexpr Time Day = 24 * Hour;
constexpr Time ZoneOffset = 8 * Hour;

/// Days since the epoch, which is also the count that std::chrono::sys_days takes.
constexpr int dayOf(Time time)
{
    return static_cast<int>((time + ZoneOffset) / Day);
}

constexpr Time startOfDay(int day)
{
    return day * Day - ZoneOffset;
}

constexpr Time timeOfDay(Time time)
{
    return (time + ZoneOffset) % Day;
}

/// Weeks begin on Monday; the epoch fell on a Thursday.
constexpr int weekOf(Time time)
{
    return (dayOf(time) + 3) / 7;
}

constexpr int firstDayOfWeek(int week)
{
    return week * 7 - 3;
}

} // namespace qen::server
