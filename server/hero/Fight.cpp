/*
 * Opens a fight with the figures the client needs, closes it again by its seed, and judges what
 * the client reports. Beginning stores the seed, stage and any assistant in the hero's state;
 * ending checks the seed, clears that state and hands the fight to the caller. The report is
 * limited by what the stage and its notes allow before the grades are worked out from it. Grades
 * compare a score with a flawless one, either for playing alone or with damage included.
 */
#include "server/hero/Fight.h"

#include "server/hero/Deeds.h"
#include "server/hero/Friends.h"
#include "server/hero/Learning.h"
#include "server/hero/Wallet.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace qen::server {
namespace {

/// The share of an assistant's attacks and defences that the hero gains.
constexpr int AssistPercent = 10;
constexpr int PointsForFriend = 10;
constexpr int PointsForStranger = 5;

/// No chart has more judgements of one kind.
constexpr int MaxNotes = 20000;
/// The share of the best possible score, in per cent, that the grades D to SSS take.
constexpr std::array GradeShares = {25, 40, 55, 68, 80, 90, 96};
/// The share of a stage's total score that earns full marks for damage. The battle's reward nears the whole only
/// for a hero who is never hit; a clean win against an equal monster brings about a seventh.
constexpr int ParRewardPercent = 20;

// Gives JSON null for an unknown code, which is how a hero without a chosen skill is sent, as code
// 0.
Json::Value attackJson(const Tables& tables, int skillCode)
{
    const Skill* skill = tables.m_skillMap.find(skillCode);
    if (!skill)
        return {};
    Json::Value buffs(Json::arrayValue);
    if (const Buff* buff = tables.m_buffMap.find(skill->buff)) {
        const Effect& effect = buff->effect;
        buffs.append(object({{"type", effect.type}, {"target", effect.middle}, {"param", effect.value}}));
    }
    return object({{"hitSubs", skill->hitSubs},
                   {"hurtFixed", skill->hurtFixed},
                   {"hurtAddition", skill->hurtAddition},
                   {"hurtType", skill->hurtType},
                   {"buffs", buffs}});
}

Json::Value statsJson(const Stats& stats)
{
    Json::Value json;
    addStats(json, stats);
    return json;
}

// Null when no assistant was asked for, by a missing "friendId" or a 0. The hero's own id and an
// unknown one are refused rather than ignored.
Hero* chosenAssistant(Call& call)
{
    const Id id = call.params.has("friendId") ? call.params.id("friendId") : 0;
    if (id == 0)
        return nullptr;
    require(id != call.hero.id(), WrongData);
    return &found(call.area.findHero(id), WrongData);
}

} // namespace

void Fight::fields(Fields& field)
{
    field("seed", seed);
    field("stage", stage);
    field("assistant", assistant);
}

Stats assistOf(Hero& assistant)
{
    const Stats stats = figuresOf(assistant).stats;
    // Rounds down, so an attack of 57 lends 5 and one below 10 lends nothing.
    const auto share = [](int stat) { return stat * AssistPercent / 100; };
    return {.atk = share(stats.atk), .matk = share(stats.matk), .def = share(stats.def), .mdef = share(stats.mdef)};
}

Json::Value beginFight(Call& call, const PointBase& stage)
{
    return beginFight(call, stage, statsOf(call.tables.m_monsterMap[stage.monster]));
}

Json::Value beginFight(Call& call, const PointBase& stage, const Stats& monsterStats)
{
    const Monster& monster = found(call.tables.m_monsterMap.find(stage.monster), WrongData);
    const LearntSkill* skill = chosenSkill(call.hero);
    Figures figures = figuresOf(call.hero);

    Fight& fight = call.hero.state<Fight>();
    // Replaces a fight that was not ended, whose seed is no longer accepted from then on. The
    // assistant of that fight is cleared as well.
    fight = {.seed = fmt::format("{:016x}", call.random.next()), .stage = stage.code};
    if (Hero* assistant = chosenAssistant(call)) {
        fight.assistant = assistant->id();
        // Only the four attack and defence stats are lent; the effects sent below remain the
        // hero's own.
        figures.stats += assistOf(*assistant);
    }
    return object({{"seed", fight.seed},
                   {"player", statsJson(figures.stats)},
                   {"effect", effectsJson(figures.effects)},
                   {"skill", attackJson(call.tables, skill ? skill->code : 0)},
                   {"monster", statsJson(monsterStats)},
                   {"monsterFight", attackJson(call.tables, monster.atkFight)},
                   {"monsterSkill", attackJson(call.tables, monster.skill)}});
}

Fight endFight(Call& call, Rc unknown)
{
    Fight& fight = call.hero.state<Fight>();
    // The state has an empty seed when no fight is open. Without the first test, a request with an
    // empty seed would match it.
    require(!fight.seed.empty() && fight.seed == call.params.text("seed"), unknown);
    // Clearing the state makes a fight count once: a second request with the same seed is refused.
    // The copy returned still names the stage and the assistant.
    return std::exchange(fight, {});
}

void thankAssistant(Hero& hero, const Fight& fight)
{
    // Nobody earns points when the assistant cannot be found.
    Hero* assistant = hero.area.findHero(fight.assistant);
    if (!assistant)
        return;
    const int points = areFriends(hero, *assistant) ? PointsForFriend : PointsForStranger;
    earn(hero, ItemType::Fbp, points);
    earn(*assistant, ItemType::Fbp, points);
    record(hero, Deeds::Assisted);
}

FightReport readReport(const Call& call, const PointBase& stage)
{
    // A negative figure or one above `most` is refused. The reward, loot and playing score are
    // instead cut down to what is possible.
    const auto figure = [&](const char* name, int most = std::numeric_limits<int>::max()) {
        const int value = call.params.number(name);
        require(value >= 0 && value <= most, WrongData);
        return value;
    };
    FightReport report{.reward = std::min(figure("total"), stage.totalScore),
                       .loot = std::min(figure("loot"), call.tables.m_monsterMap[stage.monster].lootCoins),
                       .combo = figure("combo", MaxNotes),
                       .perfect = figure("perfect", MaxNotes),
                       .cool = figure("cool", MaxNotes),
                       .good = figure("good", MaxNotes),
                       .miss = figure("miss", MaxNotes),
                       .damage = figure("allHurt"),
                       .skillCasts = figure("skillCount", MaxNotes)};
    // Set last because its limit depends on the note counts read above.
    report.oper = std::min(figure("oper"), flawlessScore(report.notes()));
    return report;
}

// Amounts of 0 leave no trace, since record ignores them.
void recordDeeds(Hero& hero, const FightReport& report, int grade)
{
    record(hero, Deeds::Combo, report.combo);
    record(hero, Deeds::Perfects, report.perfect);
    record(hero, Deeds::Damage, report.damage);
    record(hero, Deeds::SkillCasts, report.skillCasts);
    record(hero, Deeds::Score, report.total());
    record(hero, Deeds::Grade, grade);
    if (report.miss == 0)
        record(hero, Deeds::FullCombo);
}

// A Perfect is worth 10, and a quarter of a per cent more for each hit in the combo before it.
int flawlessScore(int notes)
{
    // Widened before multiplying: from 46342 notes on, the product no longer fits an int.
    const std::int64_t count = notes;
    // Each earlier hit adds 0.025, and the hits before n notes add up to n(n - 1) / 2, hence the
    // 80. For 100 notes that is 1000 + 9900 / 80 = 1123, rounded down.
    return static_cast<int>(10 * count + count * (count - 1) / 80);
}

int gradeOf(int score, int bestPossible)
{
    // Also covers a best score of 0, against which a score of 0 would otherwise reach every share
    // and get the top grade.
    if (score <= 0)
        return 1;
    // Reaching a share exactly is enough, and the grade is one more than the shares reached. 700
    // out of 1000 passes 25, 40, 55 and 68 but not 80, so it gets grade 5 of 8.
    const auto isReached = [&](int share) { return 100LL * score >= 1LL * share * bestPossible; };
    return 1 + static_cast<int>(std::ranges::count_if(GradeShares, isReached));
}

int operGrade(const FightReport& report)
{
    return gradeOf(report.oper, flawlessScore(report.notes()));
}

int totalGrade(const FightReport& report, const PointBase& stage)
{
    // A fifth of the best total is for the damage, however long the chart.
    const int flawless = flawlessScore(report.notes());
    // A quarter on top of the playing score is a fifth of the two together.
    const int forDamage = flawless / 4;
    // A total score below 5 would round to 0, and par is a divisor below.
    const int par = std::max(1, stage.totalScore * ParRewardPercent / 100);
    const std::int64_t reward = std::min(report.reward, par);
    // With 1123 flawless, 280 is for damage. A stage total of 5000 gives a par of 1000, so a
    // reward of 700 earns 196. Added to a playing score of 900 that makes 1096 out of 1403, about
    // 78 per cent and grade 5. A reward above par earns no more than the 280.
    return gradeOf(report.oper + static_cast<int>(forDamage * reward / par), flawless + forDamage);
}

} // namespace qen::server
