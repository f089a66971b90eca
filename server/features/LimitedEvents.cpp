// The limited-time events: groups of tasks that start afresh every fortnight. Their progress is read from what the
// hero has done; only the claims are kept here.
#include "server/frame/Feature.h"
#include "server/frame/Season.h"
#include "server/hero/Deeds.h"
#include "server/hero/Rewards.h"

#include <algorithm>
#include <set>

namespace qen::server {
namespace {

// Shows the tasks of the events by group, and pays the reward of a finished one. Progress is
// summed from the deeds recorded within the present season, while claims are sets of task codes,
// kept for the season by its first day. Level tasks differ in both: their progress is the hero's
// level, and their claims have a store of their own. Days played are counted here too, when the
// events or the home screen's counters are asked for.
constexpr Rc AlreadyClaimed{1001};
constexpr Rc NotFinished{1002};
constexpr Rc NoSuchTask{1003};

// Recorded at most once a day by countToday, so its sum over a season is the number of days.
constexpr Deed DayPlayed{"dayPlayed"};

/// A task's `type`.
enum class Group { StagesWon = 1, DiamondsBought, DiamondsSpent, Draws, Level, DaysPlayed };

struct Claims {
    static constexpr const char* Name = "limitedEvents";
    std::set<int> codes;
    void fields(Fields& field) { field("codes", codes); }
};

/// A level is reached only once, so these claims outlast the season.
struct LevelClaims : Claims {
    // Hides the name inherited from Claims, so that the two sets are kept apart although they
    // share their fields.
    static constexpr const char* Name = "levelEvents";
};

Season seasonOf(const Hero& hero)
{
    constexpr int Weeks = 2;
    return Season::at(hero.now, Weeks);
}

// Reading and entering claims both go through here, so a task is looked up in the same set it was
// entered in.
std::set<int>& claimsLike(Hero& hero, const PeriodActivity& task)
{
    return static_cast<Group>(task.type) == Group::Level ? hero.state<LevelClaims>().codes
                                                         : hero.stateOf<Claims>(seasonOf(hero).firstDay).codes;
}

int progressOf(Hero& hero, const PeriodActivity& task)
{
    const Season season = seasonOf(hero);
    const auto sumOf = [&](Deed deed) { return tallyBetween(hero, deed, season.firstDay, season.lastDay).sum; };
    switch (static_cast<Group>(task.type)) {
    case Group::StagesWon: return sumOf(Deeds::StageWon);
    case Group::DiamondsBought: return sumOf(Deeds::DiamondsRecharged);
    case Group::DiamondsSpent: return sumOf(Deeds::DiamondsSpent);
    case Group::Draws: return sumOf(Deeds::DrawMade);
    case Group::Level: return hero.level();
    case Group::DaysPlayed: return sumOf(DayPlayed);
    }
    // Reached when the table holds a type that Group does not name; such a task shows no progress.
    return 0;
}

bool isFinished(Hero& hero, const PeriodActivity& task)
{
    return progressOf(hero, task) >= task.steps;
}

bool isClaimed(Hero& hero, const PeriodActivity& task)
{
    return claimsLike(hero, task).contains(task.code);
}

void countToday(Hero& hero)
{
    // The tally of today guards against counting twice, so this may be called as often as needed.
    if (tallyToday(hero, DayPlayed).sum == 0)
        record(hero, DayPlayed);
}

Json::Value get(Call& call)
{
    Hero& hero = call.hero;
    // Comes before the progress is read, so that today is already included.
    countToday(hero);
    Json::Value groups = object();
    for (const PeriodActivity& task : call.tables.m_periodActivityMap) {
        Json::Value& group = groups[std::to_string(task.type)];
        // Indexing by a new type creates a null entry. The first task of a group turns it into an
        // object with the season's dates, and the later ones only add to its items.
        if (group.isNull())
            group = seasonOf(hero).dated(object());
        // The progress shown stops at the goal: 12 draws out of 10 read as 10.
        group["items"].append(object({{"code", codeText(task.code)},
                                      {"progress", std::to_string(std::min(progressOf(hero, task), task.steps))},
                                      {"finish", isFinished(hero, task)},
                                      {"accept", isClaimed(hero, task)}}));
    }
    return groups;
}

Json::Value accept(Call& call)
{
    const PeriodActivity& task = found(call.tables.m_periodActivityMap.find(call.params.number("code")), NoSuchTask);
    // The insertion is also the test: it reports false if the code was already in the set.
    require(claimsLike(call.hero, task).insert(task.code).second, AlreadyClaimed);
    require(isFinished(call.hero, task), NotFinished);
    return claimReply(call.hero, task.rewards);
}

/// How many tasks of each group wait to be claimed.
void addTips(Hero& hero, Json::Value& counters)
{
    countToday(hero);
    for (const PeriodActivity& task : hero.tables.m_periodActivityMap) {
        Json::Value& count = counters["periodActivity"][std::to_string(task.type)];
        // A counter not yet there reads as 0. Every group in the table thus gets an entry, even
        // when nothing waits in it.
        count = count.asInt() + (isFinished(hero, task) && !isClaimed(hero, task) ? 1 : 0);
    }
}

const Feature::Registration Registered({
    .name = "limitedEvents",
    .services = {{"periodactivity.get", get}, {"periodactivity.accept", accept}},
    .tips = addTips,
});

} // namespace
} // namespace qen::server
