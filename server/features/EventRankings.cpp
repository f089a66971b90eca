// The six weekly rankings, each of one deed. Their prizes come by mail.
#include "data/EventRules.h"
#include "server/frame/Feature.h"
#include "server/frame/Season.h"
#include "server/hero/Deeds.h"
#include "server/hero/Mailbox.h"
#include "server/hero/Ranking.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>

namespace qen::server {
namespace {

constexpr int Rows = 20;

struct Contest {
    int type;
    const char* title;
    Deed deed;
    /// The most that a resident of level 50 does in a day, in steps of `unit`.
    int pace;
    int unit = 1;
};

constexpr std::array<Contest, 6> Contests{{
    {1, "Patrons of the Arts", Deeds::DiamondsRecharged, 12, 60},
    {2, "Lucky Streak", Deeds::DrawMade, 14},
    {3, "Big Spender", Deeds::DiamondsSpent, 50, 10},
    {4, "Unboxing Night", Deeds::BoxOpened, 10},
    {5, "World Tour", Deeds::NormalStageWon, 24},
    {6, "Remix Marathon", Deeds::HardStageWon, 8},
}};

/// Residents do not really play. Each throws dice of its own for every day, the same whenever it is asked, and stays
/// away from one contest in three.
int residentScore(Hero& resident, const Contest& contest, const Season& season)
{
    constexpr int TopLevel = 50;
    std::seed_seq seed{resident.key(), contest.type, season.firstDay};
    std::minstd_rand dice(seed);
    if (dice() % 3 == 0)
        return 0;
    const int most = contest.pace * resident.level() / TopLevel;
    int steps = 0;
    for (int day = season.firstDay; day <= std::min(season.lastDay, dayOf(resident.now)); ++day)
        steps += static_cast<int>(dice() % (most + 1));
    return steps * contest.unit;
}

int scoreOf(Hero& hero, const Contest& contest, const Season& season)
{
    return hero.isResident() ? residentScore(hero, contest, season)
                             : tallyBetween(hero, contest.deed, season.firstDay, season.lastDay).sum;
}

Ranking rankingOf(Area& area, const Contest& contest, const Season& season)
{
    return {area, [&](Hero& hero) { return scoreOf(hero, contest, season); }};
}

Json::Value info(Call& call)
{
    const auto* contest = std::ranges::find(Contests, call.params.number("type"), &Contest::type);
    require(contest != Contests.end(), BadRequest);
    const Season season = Season::at(call.now);
    return season.dated(rankingOf(call.area, *contest, season).toJson(call.hero, Rows));
}

void mailPrize(Hero& hero, const Contest& contest, const Season& season)
{
    if (scoreOf(hero, contest, season) == 0)
        return;
    const int rank = rankingOf(hero.area, contest, season).rankOf(hero);
    for (const Periodrank_reward& prize : hero.tables.m_periodrankRewardMap) {
        if (isPrizeFor(prize, contest.type, rank)) {
            sendMail(
                hero, contest.title,
                fmt::format("The event is over, and you came in at number [#FFEA00]{}[#]. Here is your prize!", rank),
                prize.rewards);
        }
    }
}

/// Sends the prizes of every week that has ended since the hero last looked in.
void settle(Hero& hero)
{
    int& week = hero.lifetime("eventRankings.openWeek");
    if (week == 0)
        week = weekOf(hero.identity().createdAt);
    for (; week < weekOf(hero.now); ++week) {
        for (const Contest& contest : Contests)
            mailPrize(hero, contest, Season::at(startOfDay(firstDayOfWeek(week))));
    }
}

void addTips(Hero& hero, Json::Value& counters)
{
    settle(hero);
    for (const Contest& contest : Contests)
        counters["periodRank"][std::to_string(contest.type)] = 1;
}

// By its name it has its turn before the mail is counted.
const Feature::Registration Registered({
    .name = "eventRankings",
    .services = {{"periodrank.info", info}},
    .tips = addTips,
});

} // namespace
} // namespace qen::server
