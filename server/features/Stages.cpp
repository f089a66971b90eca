// Normal, hard and activity stages: preparing a fight, reporting the win, and sweeping a stage already won.
// Power and the try are charged with the win, so a lost fight costs nothing.
#include "server/hero/Deeds.h"
#include "server/hero/Drops.h"
#include "server/hero/Fight.h"
#include "server/hero/Gear.h"
#include "server/hero/Levels.h"
#include "server/hero/Power.h"
#include "server/hero/Progress.h"
#include "server/hero/Tries.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

#include <algorithm>

namespace qen::server {
namespace {

// Runs a stage from entry to reward, by a fight in two calls or by a sweep in one. Each service
// first turns the request into a Stage, which hides whether limits and tries belong to a normal
// stage or to an activity map. Preparing only checks; finishing and sweeping both go through
// settle, which charges the try and power and pays out. A finished fight then raises the hero's
// bests and opens further stages, while a sweep leaves the bests alone.
constexpr Rc SweepNeedsVip{510};
constexpr Rc SweepNeedsWin{511};

constexpr int BossQuality = 3;
/// Of winning a stage's star with a grade below S, per mille.
constexpr int StarChance = 250;

/// A stage with the limits that apply to it, which an activity stage takes from its map.
struct Stage {
    const PointBase& record;
    // Refers to the hero's own counter, so settle can raise it even through a const Stage.
    Tries& tries;
    // 0 means no limit.
    int playLimit;
    int levelLimit;

    bool isActivity() const { return record.type == PointType::Activity; }
};

Stage normalStage(Call& call)
{
    const PointNormal& stage = found(call.tables.m_pointNormalMap.find(call.params.number("code")), WrongData);
    // An entry in the progress means that the stage is open, not that it has been won.
    require(findProgress(call.hero, stage.code) != nullptr, StageLocked);
    const int worldLevel = call.tables.m_worldNormalMap[stage.world].userLevel;
    // The stricter level counts: a stage for level 10 in a world for level 15 needs 15.
    return {stage, triesOfStage(call.hero, stage.code), stage.playLimit, std::max(stage.levelLimit, worldLevel)};
}

Stage activityStage(Call& call)
{
    const PointActivity& stage = found(call.tables.m_pointActivityMap.find(call.params.number("code")), WrongData);
    const MapActivity& map = found(call.tables.m_mapActivityMap.find(stage.map), WrongData);
    // The stages of one activity map share its tries. With a limit of 3, two wins on one of them
    // leave a single try for all.
    return {stage, triesOfActivityMap(call.hero, map.code), map.playLimit, map.levelLimit};
}

void requireTry(const Stage& stage)
{
    require(stage.playLimit == 0 || stage.tries.used < stage.playLimit, TryLack);
}

// Asked before a fight and before a sweep, and charges nothing. Finishing does not ask again about
// bag or level, so a bag that filled up during the fight does not cost the hero the win.
void requireEntry(Hero& hero, const Stage& stage)
{
    requireTry(stage);
    require(powerOf(hero) >= stage.record.power, PowerLack);
    require(!isBagFull(hero), BagLack);
    require(hero.level() >= stage.levelLimit, LevelLack);
}

Json::Value progressJson(Hero& hero, int code)
{
    const StageProgress* known = findProgress(hero, code);
    // A stage without an entry is reported with default values instead of failing.
    const StageProgress progress = known ? *known : StageProgress{};
    const Tries& tries = triesOfStage(hero, code);
    return object({{"code", codeText(code)},
                   {"grade", progress.grade},
                   {"sbp", progress.sbp},
                   {"playTimes", tries.used},
                   {"buyTimes", tries.bought}});
}

bool winStar(Hero& hero, const Stage& stage, int grade)
{
    StageProgress& progress = hero.state<Progress>().stages[stage.record.code];
    // A stage gives its star once, and activity stages give none. Grade S wins it for certain; a
    // lower grade has one chance in four, on each win or sweep until it succeeds.
    if (stage.isActivity() || progress.sbp || (grade < GradeS && !hero.random.chance(StarChance)))
        return false;
    progress.sbp = true;
    earn(hero, ItemType::Sbp, 1);
    return true;
}

void recordWin(Hero& hero, const Stage& stage)
{
    record(hero, Deeds::StageWon);
    // Each win counts twice, once as a win of any kind and once under its own kind.
    record(hero, stage.isActivity()                     ? Deeds::ActivityStageWon
                 : stage.record.type == PointType::Hard ? Deeds::HardStageWon
                                                        : Deeds::NormalStageWon);
    if (hero.tables.m_monsterMap[stage.record.monster].qlty == BossQuality)
        record(hero, Deeds::BossDefeated);
}

/// Charges and pays out what a win and a sweep have in common; a sweep uses up a try only where tries are limited,
/// as the game counts them.
Json::Value settle(Hero& hero, const Stage& stage, int grade, int loot, bool isSweep = false)
{
    // Needed although entry was checked: a sweep between preparing and finishing may have used the
    // last try.
    requireTry(stage);
    // A fight always counts, but a sweep of an unlimited stage does not.
    if (!isSweep || stage.playLimit != 0)
        ++stage.tries.used;
    spendPower(hero, stage.record.power, PowerLack);

    const Monster& monster = hero.tables.m_monsterMap[stage.record.monster];
    earn(hero, ItemType::Coins, monster.coins + loot);
    recordWin(hero, stage);
    // Braces are evaluated from left to right, so drops come first, then the star, then the
    // experience.
    return object({{"drops", grantDrops(hero, stage.record, grade)},
                   {"sbp", winStar(hero, stage, grade) ? 1 : 0},
                   {"update", gainExp(hero, monster.exp)}});
}

Json::Value prepare(Call& call, const Stage& stage)
{
    requireEntry(call.hero, stage);
    return beginFight(call, stage.record);
}

Json::Value finish(Call& call, const Stage& stage)
{
    Hero& hero = call.hero;
    const Fight fight = endFight(call);
    // The fight must have been prepared for this very stage, so a win on one cannot be reported
    // for another.
    require(fight.stage == stage.record.code, WrongData);
    const FightReport report = readReport(call, stage.record);
    const int grade = totalGrade(report, stage.record);

    Json::Value data = settle(hero, stage, grade, report.loot);
    thankAssistant(hero, fight);
    recordDeeds(hero, report, grade);

    // Fetched after settle, which may have set the star in this same entry; the star is left as it
    // is here.
    StageProgress& best = hero.state<Progress>().stages[stage.record.code];
    data["oper"] = report.oper;
    data["operGrade"] = operGrade(report);
    // Both comparisons must come before the bests are raised below. With a best of 900, a total of
    // 950 is a new score; compared afterwards it would equal the best.
    data["newOper"] = report.oper > best.bestOper;
    data["total"] = report.total();
    data["totalGrade"] = grade;
    data["newScore"] = report.total() > best.bestTotal;
    // Each best rises on its own, so the three may come from different fights.
    best.grade = std::max(best.grade, grade);
    best.bestOper = std::max(best.bestOper, report.oper);
    best.bestTotal = std::max(best.bestTotal, report.total());

    // Asked once the grade is stored and the experience gained, so that this win counts towards
    // what opens.
    for (const PointNormal* opened : openEarnedStages(hero))
        data[opened->type == PointType::Hard ? "hard" : "next"] = progressJson(hero, opened->code);
    data["player"] = playerJson(hero);
    return data;
}

Json::Value sweep(Call& call, const Stage& stage)
{
    Hero& hero = call.hero;
    require(hero.hasLevelFor("SkipLevelLimit"), LevelLack);
    // Has to come before the grade is read, since a stage without progress has no entry to read
    // from.
    require(hasWon(hero, stage.record.code), SweepNeedsWin);
    const int grade = findProgress(hero, stage.record.code)->grade;
    // The best grade must be S, unless the hero's VIP level allows skipping.
    require(grade >= GradeS || hero.vipInfo().skip != 0, SweepNeedsVip);
    requireEntry(hero, stage);

    // Drops and star go by the best grade reached, and there is no loot, as nothing was fought.
    Json::Value data = settle(hero, stage, grade, 0, true);
    record(hero, Deeds::Swept);
    data["player"] = playerJson(hero);
    return data;
}

void addInit(Hero& hero, Json::Value& data)
{
    Json::Value& points = data["points"] = Json::arrayValue;
    for (const PointNormal& stage : hero.tables.m_pointNormalMap) {
        // Normal and hard stages are listed only once open, whereas activity stages are all
        // listed.
        if (findProgress(hero, stage.code))
            points.append(progressJson(hero, stage.code));
    }
    for (const PointActivity& stage : hero.tables.m_pointActivityMap)
        points.append(progressJson(hero, stage.code));

    // Tries are sent per map here, because that is where activity stages count them.
    data["activityPoints"] = arrayOf(hero.tables.m_mapActivityMap, [&](const MapActivity& map) {
        const Tries& tries = triesOfActivityMap(hero, map.code);
        return object({{"code", codeText(map.code)}, {"playTimes", tries.used}, {"buyTimes", tries.bought}});
    });
}

/// The easiest stage of every activity map, so that there is one to sweep.
void playActivities(Hero& hero)
{
    for (const PointActivity& stage : hero.tables.m_pointActivityMap) {
        // Grade S lets the sweep pass without the VIP right, and setting it creates the entry if
        // there is none.
        if (stage.activityIndex == 1)
            hero.state<Progress>().stages[stage.code].grade = GradeS;
    }
}

const Feature::Registration Registered({
    .name = "stages",
    .services = {{"point.prepare", [](Call& call) { return prepare(call, normalStage(call)); }},
                 {"point.finish", [](Call& call) { return finish(call, normalStage(call)); }},
                 {"point.skip", [](Call& call) { return sweep(call, normalStage(call)); }},
                 {"point.activity.prepare", [](Call& call) { return prepare(call, activityStage(call)); }},
                 {"point.activity.finish", [](Call& call) { return finish(call, activityStage(call)); }},
                 {"point.activity.skip", [](Call& call) { return sweep(call, activityStage(call)); }}},
    .init = addInit,
    .veteran = playActivities,
});

} // namespace
} // namespace qen::server
