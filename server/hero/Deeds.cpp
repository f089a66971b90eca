/*
 * Keeps for each hero a saved history by deed name, with one tally for all time and one for each
 * recent day. Recording updates both and prunes old days, while the queries read the history and
 * add up the days asked for.
 */
#include "server/hero/Deeds.h"

#include "server/frame/Hero.h"

#include <algorithm>
#include <limits>

namespace qen::server {
namespace {

struct SavedTally : Tally {
    void fields(Fields& field)
    {
        field("sum", sum);
        field("best", best);
    }
};

struct History {
    SavedTally ever;
    std::map<int, SavedTally> byDay;

    void fields(Fields& field)
    {
        field("ever", ever);
        field("byDay", byDay);
    }
};

struct Histories {
    static constexpr const char* Name = "deeds";
    std::map<std::string, History, std::less<>> byDeed;

    void fields(Fields& field) { field("byDeed", byDeed); }
};

void add(Tally& tally, Tally more)
{
    // Stops at the largest int instead of overflowing: a sum 5 short of it grows by 5 when 10 is
    // added. This relies on sums that are not negative, which record ensures by dropping amounts
    // of 0 or less.
    tally.sum += std::min(more.sum, std::numeric_limits<int>::max() - tally.sum);
    tally.best = std::max(tally.best, more.best);
}

const History& historyOf(Hero& hero, Deed deed)
{
    // Shared by deeds without a history, so that a query adds no entry to the saved state.
    static const History None;
    const auto& histories = hero.state<Histories>().byDeed;
    const auto history = histories.find(deed.name);
    return history == histories.end() ? None : history->second;
}

} // namespace

void record(Hero& hero, Deed deed, int amount)
{
    if (amount <= 0)
        return;
    const int today = dayOf(hero.now);
    History& history = hero.state<Histories>().byDeed[std::string(deed.name)];
    add(history.ever, {amount, amount});
    add(history.byDay[today], {amount, amount});
    // Erases up to and including today - 35: on day 100, days up to 65 go and 66 to 100 stay.
    history.byDay.erase(history.byDay.begin(), history.byDay.upper_bound(today - DaysTallied));
}

Tally tallyEver(Hero& hero, Deed deed)
{
    return historyOf(hero, deed).ever;
}

Tally tallyToday(Hero& hero, Deed deed)
{
    return tallyBetween(hero, deed, dayOf(hero.now), dayOf(hero.now));
}

Tally tallyBetween(Hero& hero, Deed deed, int firstDay, int lastDay)
{
    Tally total;
    for (const auto& [day, tally] : historyOf(hero, deed).byDay) {
        if (day >= firstDay && day <= lastDay)
            add(total, tally);
    }
    return total;
}

} // namespace qen::server
