// The score challenge: one stage, on which the area's heroes are ranked week by week.
#include "server/frame/Feature.h"
#include "server/hero/ChallengeStages.h"
#include "server/hero/Deeds.h"
#include "server/hero/Fight.h"
#include "server/hero/Mailbox.h"
#include "server/hero/Ranking.h"
#include "server/hero/Rewards.h"
#include "server/hero/Views.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::server {
namespace {

// Keeps the best scores of the current week for the whole area and turns the week over lazily: no
// timer runs, but the first call in a new week that goes through chartsOf() mails the prizes,
// empties the charts and lets the residents play. A hero's own score arrives by prepare and then
// finish, which reads the fight's report and raises the bests. Whoever needs the current charts
// must get them from chartsOf(), since the bare state may still hold an earlier week.
constexpr Rc LevelTooLow{2202};
constexpr const char* LevelSetting = "challengeLevelLimit";
constexpr int Rows = 30;

struct Charts {
    static constexpr const char* Name = "charts";

    // Stays 0 until the charts are first used, and then holds the week to which the scores belong.
    int week = 0;
    /// By hero key.
    std::map<int, int> bestTotal;
    std::map<int, int> bestOper;

    void fields(Fields& field)
    {
        field("week", week);
        field("bestTotal", bestTotal);
        field("bestOper", bestOper);
    }
};

const PointChallenge& stageOf(const Tables& tables)
{
    return found(findChallengeStage(tables, ChallengeType::Score), TimeLack);
}

Ranking rankingOf(Area& area, const Charts& charts)
{
    // A hero without an entry counts as 0. The function refers to the charts and does not copy
    // them, so the ranking must be used before they are replaced.
    return {area, [&](Hero& hero) {
                const auto best = charts.bestTotal.find(hero.key());
                return best == charts.bestTotal.end() ? 0 : best->second;
            }};
}

void mailPrizes(Area& area, const Charts& charts)
{
    const Ranking ranking = rankingOf(area, charts);
    for (Hero& hero : area.heroes()) {
        const int rank = ranking.rankOf(hero);
        for (const ChallengeReward& prize : area.tables.m_challengeRewardMap) {
            // An end of 0 leaves the range open: a prize with start 11 and end 0 goes to rank 11
            // and all below it. Residents take up ranks but get no mail.
            if (!hero.isResident() && rank >= prize.start && (prize.end == 0 || rank <= prize.end)) {
                sendMail(hero, "Your place in the charts",
                         fmt::format("The week is over, and you finished at number [#FFEA00]{}[#]. Well played!", rank),
                         prize.rewards);
            }
        }
    }
}

/// Residents play better, and hit harder, the higher their level.
void letResidentsPlay(Area& area, Charts& charts)
{
    const PointChallenge& stage = stageOf(area.tables);
    const int flawless = flawlessScore(judgementsOf(area.tables, stage));
    for (Hero& hero : area.heroes()) {
        if (!hero.isResident() || !hero.hasLevelFor(LevelSetting))
            continue;
        const int perMille = area.random.between(350, 550) + 8 * hero.level();
        // Example: at level 20, with a flawless score of 100,000, a totalScore of 50,000 and a
        // roll of 400, the share is 560 per mille of 110,000, which makes 61,600.
        charts.bestTotal[hero.key()] = (flawless + stage.totalScore * hero.level() / 100) * perMille / 1000;
    }
}

/// This week's, after those of an earlier week have been closed.
Charts& chartsOf(Area& area)
{
    auto& charts = area.state<Charts>();
    if (charts.week != weekOf(area.now)) {
        // The order matters: the prizes need the old scores, which the next line wipes, and the
        // residents' scores must go into the emptied charts. Setting the week also keeps later
        // calls from mailing again. After several idle weeks this still happens just once.
        mailPrizes(area, charts);
        charts = {.week = weekOf(area.now)};
        letResidentsPlay(area, charts);
    }
    return charts;
}

Json::Value info(Call& call)
{
    const PointChallenge& stage = stageOf(call.tables);
    // Today is counted in, so the last day of the week gives 1 and not 0.
    const int daysLeft = firstDayOfWeek(weekOf(call.now) + 1) - dayOf(call.now);
    Json::Value data = rankingOf(call.area, chartsOf(call.area)).toJson(call.hero, Rows);
    data["code"] = codeText(stage.code);
    data["desc"] = fmt::format("Play the {} as often as you like: your best score counts. {}", stage.name,
                               daysLeft == 1 ? "Ends tonight!" : fmt::format("{} days left.", daysLeft));
    return data;
}

Json::Value prepare(Call& call)
{
    const PointChallenge& stage = stageOf(call.tables);
    require(call.params.number("code") == stage.code, WrongData);
    require(call.hero.hasLevelFor(LevelSetting), LevelTooLow);
    return beginFight(call, stage);
}

/// Keeps the higher of the two, and says whether that is the new one.
bool improve(int& best, int score)
{
    // std::exchange hands back the old best, which is compared with the new score. An equal score
    // is no improvement: 900 after 900 gives false.
    return std::exchange(best, std::max(best, score)) < score;
}

Json::Value finish(Call& call)
{
    Hero& hero = call.hero;
    const PointChallenge& stage = stageOf(call.tables);
    // The fight that ends must have been begun on this stage, so a report from another stage
    // cannot enter the charts.
    require(endFight(call).stage == stage.code, WrongData);
    const FightReport report = readReport(call, stage);
    const int grade = totalGrade(report, stage);

    // Must be read before the deed is recorded below. Afterwards the sum would no longer be 0, and
    // the day's first play would get no drops.
    const bool isFirstToday = tallyToday(hero, Deeds::ChallengePlayed).sum == 0;
    const Json::Value drops =
        isFirstToday ? grant(hero, call.tables.m_monsterMap[stage.monster].drops) : Json::arrayValue;
    record(hero, Deeds::ChallengePlayed);
    recordDeeds(hero, report, grade);

    // Fetched when the fight ends, so a song begun before the week turned counts for the new week.
    // A hero's missing bests start at 0.
    Charts& charts = chartsOf(call.area);
    return object({{"oper", report.oper},
                   {"operGrade", operGrade(report)},
                   {"newOper", improve(charts.bestOper[hero.key()], report.oper)},
                   {"total", report.total()},
                   {"totalGrade", grade},
                   {"newScore", improve(charts.bestTotal[hero.key()], report.total())},
                   {"drops", drops},
                   {"update", false},
                   {"player", playerJson(hero)}});
}

/// Adds no counter, but sends the prizes that are due before the mail is counted.
void closeLastWeek(Hero& hero, Json::Value& /*counters*/)
{
    // Week 0 means that these charts have not been used yet, so there are no prizes to send.
    if (hero.area.state<Charts>().week != 0)
        chartsOf(hero.area);
}

const Feature::Registration Registered({
    .name = "charts",
    .services = {{"challenge.info", info}, {"challenge.prepare", prepare}, {"challenge.finish", finish}},
    .tips = closeLastWeek,
});

} // namespace
} // namespace qen::server
