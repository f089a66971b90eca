/*
 * Gives a hero levels, belongings and won stages without any play. Call promote first: the choice
 * of gear, skill, talents and stages all depends on hero.level(). Then outfit picks from the
 * tables what that level may use, and tour makes up a fight report for each stage within reach and
 * files it as progress and deeds.
 */
#include "server/people/Career.h"

#include "server/hero/Deeds.h"
#include "server/hero/Fight.h"
#include "server/hero/Gear.h"
#include "server/hero/Learning.h"
#include "server/hero/Power.h"
#include "server/hero/Progress.h"

#include <algorithm>
#include <vector>

namespace qen::server {
namespace {

constexpr int TypicalNotes = 200;
constexpr int LevelsPerTalentRound = 12;
constexpr int TopQuality = 5;

// Raises the grade as far as the hero's level allows, then sets a level within that grade's limit.
// With grades 0 to 4 the loop stops at 3 at the latest, because it wants a further grade beyond
// the next.
void strengthen(Hero& hero, Piece& piece)
{
    const auto gradeAt = [&](int attach) {
        return hero.tables.m_equipmentAttachMap.find(EquipmentAttach::keyOf(piece.code, attach));
    };
    // The last grade is left to be won.
    while (gradeAt(piece.attach + 2) && gradeAt(piece.attach + 1)->levelLimit <= hero.level())
        ++piece.attach;
    // Read after the loop, as the limit belongs to the grade reached. A limit of 40 and a roll of
    // 75 give level 30; a limit of 1 would round down to 0 and is lifted to 1.
    const int limit = std::min(hero.level(), found(gradeAt(piece.attach), ServerFault).updateLimit);
    piece.level = std::max(1, limit * hero.random.between(60, 90) / 100);
}

/// With `mix`, each place gets what a player would have picked up on the way: a piece of a quality below the best or,
/// with luck, one above. Those dice are the hero's own, so the area's fall as they would for the best gear.
void dress(Hero& hero, int quality, Random* mix)
{
    // Rolled once for the whole outfit, so luck opens the higher quality to all places together.
    const int luckyQuality = mix && mix->chance(400) ? std::min(quality + 1, TopQuality) : quality;
    for (int position = 0; position < BodyPositions; ++position) {
        const Equipment* best = nullptr;
        std::vector<const Equipment*> picks;
        for (const Equipment& record : hero.tables.m_equipmentMap) {
            if (record.bodyPos != position || record.userLevel > hero.level())
                continue;
            if (record.qlty <= quality && (!best || record.score > best->score))
                best = &record;
            // With quality 3 the picks are of quality 2 and 3, and with luck also 4.
            if (record.qlty >= quality - 1 && record.qlty <= luckyQuality)
                picks.push_back(&record);
        }
        if (best) {
            // The picks can be empty although there is a best piece: with quality 4, a place that
            // offers nothing above quality 2 falls back to the best.
            Piece& piece = addPiece(hero, mix && !picks.empty() ? mix->pick(picks)->code : best->code);
            strengthen(hero, piece);
            wear(hero, piece);
        }
    }
}

void teachSkill(Hero& hero, int quality)
{
    std::vector<int> codes;
    for (const Skill& skill : hero.tables.m_skillMap) {
        const SkillCate& category = hero.tables.m_skillCateMap[skill.cate];
        // No skill below quality 2 is looked for, so an outfit of quality 1 gets one of quality 2.
        const bool fits = category.qlty == std::max(quality, 2) && skill.userLevel <= hero.level();
        if (category.belong == 0 && fits && skill.nextSkill != 0)
            codes.push_back(skill.code);
    }
    // When nothing fits, the chosen skill stays as it was.
    if (!codes.empty())
        hero.state<Skills>().chosen = learnSkill(hero, hero.random.pick(codes)).id;
}

/// Whole rounds of the first page.
void teachTalents(Hero& hero)
{
    // Level 30 makes 30 / 12 = 2 rounds, which reaches the first page's talents of level 2.
    const int rounds = hero.level() / LevelsPerTalentRound;
    for (const Talent& talent : hero.tables.m_talentMap) {
        if (hero.tables.m_talentCateMap[talent.cate].page == "1" && talent.level == rounds)
            hero.state<Talents>().reached[talent.cate] = talent.code;
    }
}

void win(Hero& hero, const PointNormal& stage, int talent)
{
    // A talent of 60 gives 600, moved by the dice to between 510 and 660.
    const int perMille = std::clamp(10 * talent + hero.random.between(-90, 60), 300, 990);
    // Only a hero far above the monster gets near the stage's total score.
    const int lead = hero.level() - hero.tables.m_monsterMap[stage.monster].level;
    // A hero level with the monster gets 14 per cent; one 10 levels above gets 24.
    const int rewardPercent = std::clamp(14 + lead, 5, 60);
    // Misses are the rest of the notes, so that they and the perfect ones add up to 200 despite
    // rounding: 655 per mille makes 131 and 69.
    const FightReport report{.oper = flawlessScore(TypicalNotes) * perMille / 1000,
                             .reward = stage.totalScore * rewardPercent / 100 * perMille / 1000,
                             .combo = TypicalNotes * perMille / 1000,
                             .perfect = TypicalNotes * perMille / 1000,
                             .miss = TypicalNotes - TypicalNotes * perMille / 1000};
    const int grade = totalGrade(report, stage);
    hero.state<Progress>().stages[stage.code] = {grade, report.oper, report.total(), grade >= GradeS};
    recordDeeds(hero, report, grade);
    record(hero, Deeds::StageWon);
    record(hero, stage.type == PointType::Hard ? Deeds::HardStageWon : Deeds::NormalStageWon);
}

} // namespace

void promote(Hero& hero, int level, int vip)
{
    Identity& identity = hero.identity();
    identity.level = std::min(level, hero.tables.m_playerBaseMap.back().level);
    identity.exp = hero.tables.m_playerBaseMap[identity.level + 1].exp * hero.random.between(10, 70) / 100;
    identity.vip = vip;
    identity.recharged = hero.vipInfo().cny;
    // Adds only the difference, up to the limit of the new level: holding 20 of 60, the hero gets
    // 40.
    addPower(hero, hero.levelInfo().powerLimit - powerOf(hero));
}

void outfit(Hero& hero, int quality, Random* mix)
{
    dress(hero, quality, mix);
    teachSkill(hero, quality);
    teachTalents(hero);
}

void tour(Hero& hero, int lastWorldIndex, int talent)
{
    // In code order every stage comes after those that earn it.
    for (const PointNormal& stage : hero.tables.m_pointNormalMap) {
        const bool isWithinReach =
            stage.levelLimit <= hero.level() && hero.tables.m_worldNormalMap[stage.world].index <= lastWorldIndex;
        // Asked anew for each stage, since wins earlier in this loop can earn the later ones.
        if (isWithinReach && isEarned(hero, stage))
            win(hero, stage, talent);
    }
    openEarnedStages(hero);
}

} // namespace qen::server
