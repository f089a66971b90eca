/*
 * Reads the reminders once as times of day and turns them into epoch seconds anew on each
 * notify(). The conversion works on a copy, so the stored times of day stay valid for the next
 * call.
 */
#include "core/platform/NotifySys.h"

#include "core/platform/GamePlatform.h"
#include "data/csv/CSVReader.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace qen {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

int parseTimeOfDay(const std::string& text)
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // Parts that cannot be read stay 0, so "12:30" gives 12 * 3600 + 30 * 60 = 45000.
    std::sscanf(text.c_str(), "%d:%d:%d", &hours, &minutes, &seconds);
    return hours * Hour + minutes * Minute + seconds;
}

int nextOccurrence(int timeOfDay, std::time_t now)
{
    std::tm today{};
    localtime_r(&now, &today);
    today.tm_hour = timeOfDay / Hour;
    today.tm_min = timeOfDay % Hour / Minute;
    today.tm_sec = timeOfDay % Minute;
    const std::time_t time = std::mktime(&today);
    return static_cast<int>(time < now ? time + Day : time);
}

} // namespace

NotifySys::NotifySys()
{
    constexpr std::size_t Cells = 4;
    const CSVReader file(Files::resourcePath("notify.csv"));
    // Row 0 is skipped, and so is a row of fewer than four cells.
    for (std::size_t line = 1; line < file.getData().size(); ++line)
        if (const auto& row = file.getData()[line]; row.size() >= Cells)
            m_reminders.push_back({std::atoi(row[0].c_str()), row[1], row[2], parseTimeOfDay(row[3])});
}

void NotifySys::notify() const
{
    const std::time_t now = Clock::wallMs() / 1000;
    std::vector<NotifyData> scheduled = m_reminders;
    for (NotifyData& reminder : scheduled)
        reminder.time = nextOccurrence(reminder.time, now);
    // Sorting has to follow the conversion: at 13:00 a reminder for 12:00 comes after one for
    // 18:00, because its next turn is tomorrow.
    std::ranges::stable_sort(scheduled, SortTime);

    for (const NotifyData& reminder : scheduled)
        GamePlatform::notifyPhone(reminder.title, reminder.content, reminder.time);
}

void NotifySys::cancleNotify() const
{
    GamePlatform::cancleNotify();
}

} // namespace qen
