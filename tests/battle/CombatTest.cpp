// The battle's arithmetic, against numbers worked out by hand.
#include "battle/rules/Combat.h"

#include "engine/io/Log.h"

#include <gmock/gmock.h>

#include <numeric>

namespace qen {
namespace {

using enum NoteResultType;
using RemoveType = RoundSkill::RemoveType;
using testing::ElementsAre;

// Lanes 0 and 3 deal magic damage, 1 and 2 physical; these two stand for their kinds.
constexpr int MagicLane = 0;
constexpr int PhysicalLane = 1;

// Base and current figures start equal, so percentages of a base and shares of full health follow
// from the same numbers.
void setFigures(Character& fighter, int atk, int matk, int def, int mdef, int hp)
{
    fighter.atk = fighter.baseAtk = atk;
    fighter.matk = fighter.baseMatk = matk;
    fighter.def = fighter.baseDef = def;
    fighter.mdef = fighter.baseMdef = mdef;
    fighter.hp = fighter.baseHp = hp;
}

/// Through the monster's armour the hero strikes with 1005 and casts with 2444. Through his, it strikes with 824 and
/// casts with 315.
struct CombatTest : testing::Test {
    // A defence d lets 1000 / (1000 + d) of an attack through: 2010 x 1000 / 2000 = 1005, and 3055
    // x 1000 / 1250 = 2444. The monster has no skill until a test gives it one.
    CombatTest()
    {
        Log::setSink([](Log::Level, std::string_view) {});
        setFigures(hero, 2010, 3055, 250, 1000, 5000);
        setFigures(monster, 1030, 630, 1000, 250, 20000);
        monster.hasSkill = false;
        monster.rem.hurtType = RemInfo::Physical;
    }

    // Replaces the fight with a new one in round 1, so changes to the fighters belong before this
    // call, and a reference from an earlier start is dead after it. The dice are read at every
    // throw, so throwOfDice may still change during the fight.
    Combat& start(int energyNeed = 1000)
    {
        combat.emplace(hero, monster, energyNeed, [this] { return throwOfDice; });
        combat->enterNextRound();
        return *combat;
    }

    // Gives back only the last outcome. Its damage has not yet been taken from anyone's health; a
    // test that wants that must hand it to land.
    NoteOutcome play(NoteResultType grade, int times = 1, int lane = PhysicalLane, int crit = 1)
    {
        NoteOutcome last;
        while (times-- > 0)
            last = combat->playNote(grade, lane, crit);
        return last;
    }

    // Empties the queue that a turn fills; notes put nothing in it. The value is read after
    // landing, because land may rewrite the hit it is given.
    std::vector<int> landAllHits()
    {
        std::vector<int> values;
        for (Damage hit; (hit = combat->popCacheDamage()).kind != Damage::None;) {
            combat->land(hit, false);
            values.push_back(hit.value);
        }
        return values;
    }

    // Must come before start, since the skill is set for round 1 and that round begins there. The
    // amount is what it takes to break the skill, the strength how hard it works.
    void giveRoundSkill(RoundEffect effect, RemoveType type, int amount, int strength = 0)
    {
        monster.roundSkill.triggerRound = RoundSkill::bitOf(1);
        monster.roundSkill.effectType = static_cast<std::uint32_t>(effect);
        monster.roundSkill.effectValue = strength;
        monster.roundSkill.removeType = type;
        monster.roundSkill.removeValue = amount;
    }

    PlayerInfo hero;
    MonsterInfo monster;
    long throwOfDice = 0;
    // Empty until start is called; play and landAllHits need it filled.
    std::optional<Combat> combat;
};

TEST(Judgement, WindowsIncludeTheirBoundsAndWidenAtLowerSpeeds)
{
    // Negative lateness is early. At level 4 Perfect runs from -0.07 to 0.05, Cool ends at 0.07 on
    // the late side, Good runs from -0.2 to 0.1, and beyond that there is no grade. Level 1 still
    // takes 0.121 late but refuses 0.222 early.
    const struct {
        int level;
        float lateness;
        std::optional<NoteResultType> grade;
    } cases[] = {
        {4, -0.07F, Perfect},  {4, -0.0701F, Cool}, {4, 0.05F, Perfect}, {4, 0.0501F, Cool}, {4, 0.0701F, Good},
        {4, -0.1001F, Good},   {4, 0.1F, Good},     {4, 0.1001F, {}},    {4, -0.2F, Good},   {4, -0.2001F, {}},
        {3, -0.077F, Perfect}, {3, -0.107F, Cool},  {2, 0.084F, Cool},   {1, 0.121F, Good},  {1, -0.222F, {}},
    };
    for (const auto& [level, lateness, grade] : cases)
        EXPECT_EQ(judge(lateness, level), grade) << level << " " << lateness;
}

TEST_F(CombatTest, ScoreFollowsTheControlComboAndAMissCostsTwoHundredOfIt)
{
    const Tally& tally = start().tally();
    // A crit of 2 adds two to the combat combo but only one to the control combo, so the sum stops
    // at 299 while the combat combo reaches 600.
    play(Perfect, 300, PhysicalLane, 2); // 3000 + 0.025 * (0 + 1 + ... + 299)
    EXPECT_NEAR(tally.score(), 4121.25, 0.05);
    EXPECT_EQ(tally.combatCombo(), 600);
    EXPECT_EQ(tally.damageBonus(), 150);

    // The control combo falls from 300 to 100, hence the factors 1.25 and 1.2525 for the next two
    // notes. The combat combo loses everything and climbs back to 2, while the highest value
    // stays.
    play(Miss);
    play(Cool); // 10 * 0.5 * 1.25
    play(Good); // 10 * 0.2 * 1.2525
    EXPECT_NEAR(tally.score(), 4121.25 + 6.25 + 2.505, 0.05);
    EXPECT_EQ(tally.controlCombo(), 102);
    EXPECT_EQ(tally.combatCombo(), 2);
    EXPECT_EQ(tally.maxCombo(), 600);
}

TEST_F(CombatTest, NoteDamageGrowsWithGradeCritAndComboUpToItsCap)
{
    // A Perfect deals a tenth of the full blow, a Cool half of that and a Good a fifth, times the
    // crit and 1 + 0.0025 x combo, which stops growing at 1200: 244.4 x 4 = 977. The bonus is in
    // thousandths and works on the damage already rounded down: 244 x 1.15 gives 280, where 244.4
    // would give 281.
    const struct {
        int combo, lane, crit, bonus;
        NoteResultType grade;
        int damage;
    } cases[] = {
        {0, PhysicalLane, 1, 0, Perfect, 100},
        {0, MagicLane, 1, 0, Perfect, 244},
        {0, 3, 1, 0, Cool, 122},
        {0, 2, 2, 0, Good, 40},
        {200, MagicLane, 2, 0, Perfect, 733},
        {1200, MagicLane, 1, 0, Perfect, 977},
        {1300, MagicLane, 1, 0, Perfect, 977},
        {0, MagicLane, 1, 150, Perfect, 280},
    };
    for (const auto& [combo, lane, crit, bonus, grade, damage] : cases) {
        hero.startCombo = combo;
        hero.damageBonus = bonus;
        start();
        EXPECT_EQ(play(grade, 1, lane, crit).damage.value, damage) << combo << " " << lane;
        EXPECT_EQ(Lanes::isMagic(lane) ? combat->magicDealt() : combat->physicalDealt(), damage);
    }
}

TEST_F(CombatTest, AMissKeepsItsShareOfTheComboAndIsAnswered)
{
    // The share kept is in thousandths and rounded down: 500 of a combo of 7 leaves 3. The answer
    // to a miss is a tenth of the monster's blow, 82 of 824, and 31 of 315 once it strikes with
    // magic.
    for (const auto& [kept, left] : {std::pair(0, 0), {500, 3}, {1000, 7}}) {
        hero.startCombo = 7;
        hero.comboKeptAfterMiss = kept;
        start();
        EXPECT_EQ(play(Miss).damage.value, 82);
        EXPECT_EQ(combat->tally().combatCombo(), left);
        EXPECT_EQ(combat->physicalDealt(), 0);
    }
    monster.rem.hurtType = RemInfo::Magic;
    start();
    EXPECT_EQ(play(Miss).damage.value, 31);
}

TEST_F(CombatTest, OnlyTurnsTakeTheLastPointAndNotesDoNotGiveItBack)
{
    hero.hp = monster.hp = 50;
    start();
    // All three notes are played before any of them lands. Each is worth more than the 50 points
    // left, yet landing as a note stops at 1. Damage dealt is counted on playing, so it already
    // reads 200 when only one of the two hits has landed.
    NoteOutcome miss = play(Miss);
    NoteOutcome hit = play(Perfect);
    NoteOutcome lateHit = play(Perfect);
    combat->land(miss.damage, true);
    combat->land(hit.damage, true);
    EXPECT_EQ(combat->hp(Side::Player), 1);
    EXPECT_EQ(combat->hp(Side::Monster), 1);
    EXPECT_EQ(combat->physicalDealt(), 200) << "a hit is registered once";

    // The turn brings the health to 0, and the note landing after it must not lift it back to 1.
    combat->playerAttack();
    landAllHits();
    combat->land(lateHit.damage, true);
    EXPECT_EQ(combat->hp(Side::Monster), 0);
}

TEST_F(CombatTest, UpgradesComeFromTheCounterFirstAndThenFromChance)
{
    hero.coolToPerfectCount = 2;
    hero.missToPerfectChance = 300;
    hero.tapCritChance = 300;
    start();
    // The counter turns the first two Cools into Perfects and is then used up, so the third stays.
    play(Cool, 3);
    EXPECT_EQ(combat->tally().count(Perfect), 2);
    EXPECT_EQ(combat->tally().count(Cool), 1);

    // A throw counts modulo 1000 and wins below the chance: 1299 gives 299, under 300, while 1300
    // gives 300 and loses. Holds have a chance of their own, not raised here, so drawCrit(true)
    // stays at 1.
    throwOfDice = 1299;
    EXPECT_EQ(play(Miss).grade, Perfect);
    EXPECT_EQ(combat->drawCrit(false), 2);
    EXPECT_EQ(combat->drawCrit(true), 1);
    throwOfDice = 1300;
    EXPECT_EQ(play(Miss).grade, Miss);
    EXPECT_EQ(combat->drawCrit(false), 1);
}

TEST_F(CombatTest, LightRisesEveryFiftyAndFallsWithALostCombo)
{
    const Tally& tally = start().tally();
    play(Miss, 2);
    EXPECT_EQ(tally.favor(), -1);
    play(Good, 100);
    EXPECT_EQ(tally.favor(), 2);
    // A combo of 600 holds twelve fifties, yet the light is expected at 11; the miss then takes
    // two off it.
    play(Good, 500);
    EXPECT_EQ(tally.favor(), 11);
    play(Miss);
    EXPECT_EQ(tally.favor(), 9);
}

TEST_F(CombatTest, EachTriggerTypeFillsTheEnergyItsOwnWay)
{
    hero.comboKeptAfterMiss = 500;
    // Type 0 counts hits, a crit of 2 as two: 4 + 3 = 7. Type 1 counts Perfects the same way, 4.
    // Type 2 follows the combo, which the miss halves from 7 to 3.
    for (const auto& [trigger, energy] : {std::pair(0, 7), {1, 4}, {2, 3}}) {
        hero.skill.triggerType = trigger;
        start(10);
        play(Perfect, 2, PhysicalLane, 2);
        play(Cool, 3);
        play(Miss);
        EXPECT_EQ(combat->energy(), energy) << trigger;
        play(Perfect, 20);
        play(Miss);
        EXPECT_TRUE(combat->isSkillReady()) << trigger;
    }
    // Full energy changes nothing for a hero without a skill: the turn stays plain.
    hero.hasSkill = false;
    start(1);
    play(Perfect);
    EXPECT_FALSE(combat->playerAttack().isSkill);
}

TEST_F(CombatTest, EffectsCutTheEnergyNeedOnlySoFar)
{
    // Only the cut that belongs to the trigger type counts, so energyCut0 is ignored and 30 - 4 =
    // 26 remains. A cut larger than the whole need still leaves 6, and the need does not fall
    // below 1 even for an argument of 0.
    hero.skill.triggerType = 1;
    hero.skill.triggerAmount = 30;
    hero.energyCut0 = 20;
    hero.energyCut1 = 4;
    EXPECT_EQ(energyNeedOf(hero, 34), 26);
    hero.energyCut1 = 40;
    EXPECT_EQ(energyNeedOf(hero, 34), 6);
    EXPECT_EQ(energyNeedOf(hero, 0), 1);
}

TEST_F(CombatTest, APlainTurnIsTwoSpellsAndTwoCuts)
{
    // The first hit of a pair is the average less half the spread, 1222 - 122 = 1100, and the
    // second is what remains of 2444, so the rounding loses nothing.
    start().playerAttack(); // Averages 1222 and 502, spreads 245 and 101, and the dice throw 0.
    EXPECT_THAT(landAllHits(), ElementsAre(1100, 1344, 452, 553));
    EXPECT_EQ(combat->hp(Side::Monster), 20000 - 2444 - 1005);
    EXPECT_EQ(combat->hpPercent(Side::Monster), 83);

    // A hit without any attack behind it still takes 1.
    setFigures(hero, 0, 0, 0, 0, 1);
    start().playerAttack();
    EXPECT_THAT(landAllHits(), ElementsAre(1, 1, 1, 1));
}

TEST_F(CombatTest, ASkillAddsThePlainTurnAndLeavesItsBuffs)
{
    hero.effect17 = 500;
    hero.skill.rem.hitSubs = 3;
    hero.skill.rem.hurtFixed = 101;
    hero.skill.rem.hurtAddition = 200;
    hero.skill.rem.hurtType = RemInfo::Physical;
    // Each buff is a kind, an amount and a side, 1 for the caster and 2 for the opponent. Here 15
    // percent more attack makes 2311 of 2010, 900 less magic defence stops at 0, and 25 percent
    // less defence leaves 750.
    hero.skill.buffs = {{7, 15, 1}, {4, -900, 2}, {8, -25, 2}};
    start(1);
    play(Perfect);

    const Turn turn = combat->playerAttack();
    const std::vector<int> hits = landAllHits();
    // The plain turn's 1005 and 2444 are shared out over the skill's three hits instead of adding
    // hits of their own. They are the figures for the old defences, so the buffs must take hold
    // only after the damage is worked out.
    EXPECT_EQ(hits.size(), 3U);
    EXPECT_EQ(std::reduce(hits.begin(), hits.end()), 3090 + 1005 + 2444); // (101 + 4020) / 2 * 1.5
    EXPECT_EQ(combat->player().atk.getInt(), 2311);
    EXPECT_EQ(combat->monster().mdef.getInt(), 0);
    EXPECT_EQ(combat->monster().def.getInt(), 750);
    EXPECT_EQ(turn.buff->side, Side::Monster);
    EXPECT_EQ(turn.buff->icon, 5);
    EXPECT_EQ(combat->energy(), 0);
    EXPECT_EQ(combat->skillCasts(), 1);
}

TEST_F(CombatTest, TheMonsterUsesItsSkillEveryNthTurn)
{
    hero.damageReduction = 250;
    monster.hasSkill = true;
    monster.skill.triggerAmount = 2;
    monster.skill.rem.hurtAddition = 200;
    monster.skill.buffs = {{12, 10, 1}};
    start();

    // With a trigger amount of 2 the first turn is plain and the second is the skill. Its heal is
    // 10 percent of the monster's 20000.
    EXPECT_FALSE(combat->monsterAttack().isSkill);
    const Turn skill = combat->monsterAttack();
    EXPECT_THAT(landAllHits(), ElementsAre(618, 472)); // Three quarters of 824 and of 630.
    EXPECT_EQ(combat->damageTaken(), 1090);
    EXPECT_EQ(skill.buff->heal, 2000);
    EXPECT_EQ(skill.buff->side, Side::Monster);

    // A reduction of the full 1000 thousandths still lets 1 point through.
    hero.damageReduction = 1000;
    start().monsterAttack();
    EXPECT_THAT(landAllHits(), ElementsAre(1));
}

TEST_F(CombatTest, ImmunitiesBlockTheirOwnKindOfHit)
{
    const struct {
        RoundEffect effect;
        std::array<int, 3> through;
    } cases[] = {{RoundEffect::BlocksAll, {0, 0, 0}},
                 {RoundEffect::BlocksPhysical, {0, 9, 9}},
                 {RoundEffect::BlocksMagic, {9, 0, 0}},
                 {RoundEffect::BlocksSkills, {9, 9, 0}},
                 {RoundEffect::WavyLanes, {9, 9, 9}}};
    for (const auto& [effect, through] : cases) {
        // No note is played here, so the count of five hits is not reached and the skill stays
        // active.
        giveRoundSkill(effect, RemoveType::HitCount, 5);
        start();
        std::array<Damage, 3> hits = {
            {{Damage::PlayerPhysical, 9}, {Damage::PlayerMagic, 9}, {Damage::PlayerMagic, 9, true}}};
        // The hit is rewritten in place and a blocked one becomes 0. The third hit is magic from a
        // skill, so both the magic and the skill immunity stop it; WavyLanes blocks nothing and
        // serves as the control.
        for (Damage& hit : hits)
            combat->mngBloodNum(hit);
        EXPECT_EQ((std::array{hits[0].value, hits[1].value, hits[2].value}), through) << static_cast<int>(effect);
    }
}

TEST_F(CombatTest, TheOtherRoundSkillsLastUntilTheyAreBroken)
{
    // A strength of 500 thousandths makes 1236 of 824. The one Good is the single hit that breaks
    // the skill, so the second attack is back at 824.
    giveRoundSkill(RoundEffect::HitsHarder, RemoveType::HitCount, 1, 500);
    start().monsterAttack();
    play(Good);
    combat->monsterAttack();
    EXPECT_THAT(landAllHits(), ElementsAre(1236, 824));

    // The strength is in thousandths of the monster's health here: 8 of 20000 is 160.
    giveRoundSkill(RoundEffect::HealsOnMiss, RemoveType::HitCount, 1, 8);
    start();
    EXPECT_EQ(play(Miss).heal.value, 160);
    play(Good);
    EXPECT_EQ(play(Miss).heal.kind, Damage::None);

    for (const auto& [effect, mode] :
         {std::pair(RoundEffect::FadingNotes, LaneMode::Fading), {RoundEffect::WavyLanes, LaneMode::Wavy}}) {
        giveRoundSkill(effect, RemoveType::HitCount, 1);
        EXPECT_EQ(start().roundSkill().laneMode(), mode);
        play(Good);
        combat->enterNextRound();
        EXPECT_EQ(combat->roundSkill().laneMode(), LaneMode::Normal);
    }
}

TEST_F(CombatTest, EachBreakRuleCountsItsOwnThing)
{
    hero.comboKeptAfterMiss = 500;
    const auto fight = [&](RemoveType type, int amount) {
        giveRoundSkill(RoundEffect::WavyLanes, type, amount);
        start(1);
        play(Perfect, 1, PhysicalLane, 2); // 201, and a combo of 2
        play(Cool);                        // 50; 3
        play(Miss);                        // 1
        play(Perfect, 3, MagicLane);       // 245, 245, 246; 4
        combat->playerAttack();            // 2444 + 2444 + 1005
        landAllHits();
        return combat->roundSkill().isActive();
    };
    // Each skill must break at exactly the amount the fight reaches and survive one more. The crit
    // of 2 counts twice, giving 2 + 3 Perfects and 2 + 1 + 3 hits. The notes add up to 987, skill
    // damage includes the plain turn cast along with it, and the largest single hit is a note's
    // 246, not one of the turn's.
    for (const auto& [type, reached] : {std::pair(RemoveType::Combo, 4),
                                        {RemoveType::PerfectCount, 5},
                                        {RemoveType::HitCount, 6},
                                        {RemoveType::TotalDamage, 987 + 5893},
                                        {RemoveType::SkillDamage, 5893},
                                        {RemoveType::SkillCasts, 1},
                                        {RemoveType::SingleHitDamage, 246}}) {
        EXPECT_FALSE(fight(type, reached)) << static_cast<int>(type);
        EXPECT_TRUE(fight(type, reached + 1)) << static_cast<int>(type);
    }
}

TEST_F(CombatTest, InBonusRoundsHitsBecomeGoldWithinItsLimits)
{
    monster.type = 2;
    monster.lootCoins = 900;
    start();
    const auto gold = [&](Damage hit) {
        combat->land(hit, false);
        return hit.value;
    };

    // A monster's hit takes gold away, but the total does not go below 0. The turn's own sum does
    // keep the loss: -60 + 150 + 1 = 91.
    EXPECT_EQ(gold({Damage::MonsterMagic, 1010}), 60); // 1010 / 15000 of 900
    EXPECT_EQ(combat->bonusGold(), 0);
    EXPECT_EQ(gold({Damage::PlayerMagic, 5010}), 150); // 5010 / 30000
    EXPECT_EQ(gold({Damage::PlayerMagic, 3}), 1);
    EXPECT_EQ(combat->bonusGold(), 151);
    EXPECT_EQ(combat->takeTurnGold(), 91);
    // One hit is worth at most 600, and the total stops at the 900 coins. The turn's sum is not
    // held to that and starts from 0 after each reading, hence 1200. The damage counters keep the
    // hits as they were before becoming gold.
    EXPECT_EQ(gold({Damage::PlayerPhysical, 99999}), 600);
    gold({Damage::PlayerPhysical, 99999});
    EXPECT_EQ(combat->bonusGold(), 900);
    EXPECT_EQ(combat->takeTurnGold(), 1200);
    EXPECT_EQ(combat->magicDealt(), 5013);
    EXPECT_EQ(combat->hp(Side::Player), 5000);
}

TEST_F(CombatTest, ZerosInTheTablesDivideNothing)
{
    // A defence of -1000 would make the divisor 1000 + d zero; the attack then goes through whole.
    // No hits to split into means one hit, a break amount of 0 is met by the first note, and a
    // trigger amount of 0 gives the monster no skill.
    setFigures(monster, 0, 0, -1000, -1000, 0);
    monster.hasSkill = true;
    monster.skill.triggerAmount = monster.rem.hitSubs = hero.skill.rem.hitSubs = 0;
    giveRoundSkill(RoundEffect::BlocksAll, RemoveType::Combo, 0);
    start(0);

    play(Perfect);
    EXPECT_FALSE(combat->roundSkill().isActive());
    EXPECT_TRUE(combat->playerAttack().isSkill);
    EXPECT_FALSE(combat->monsterAttack().isSkill);
    EXPECT_THAT(landAllHits(), ElementsAre(3055 + 3055 + 2010, 1));
    combat->enterNextRound();
    play(Perfect);
    EXPECT_TRUE(combat->isBonus());
    EXPECT_EQ(combat->bonusGold(), 0);
}

TEST(Reward, RisesWithDamageDealtAndFallsWithDamageTaken)
{
    // The reward is 10000 x atan(x) / 1.57, rounded down. The divisor matters: 1.527580 / 1.57
    // gives 9729, while an exact half pi would give 9724.
    EXPECT_EQ(rewardOf(8000, 8000, 0, 5000, 10000), 9729);    // atan(23.125) = 1.527580
    EXPECT_EQ(rewardOf(4000, 8000, 5000, 5000, 10000), 452);  // atan(0.07115) = 0.071030
    EXPECT_EQ(rewardOf(16000, 8000, 500, 5000, 10000), 3258); // atan(0.5615) = 0.511629
}

} // namespace
} // namespace qen
