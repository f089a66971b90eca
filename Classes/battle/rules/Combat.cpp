/*
 * Works out what notes, turns and rounds do to HP, skill energy, combo and loot. playNote() grades
 * a note and settles its hit or miss, while playerAttack() and monsterAttack() put a whole turn's
 * damage into m_hits, split into hits. mngBloodNum() adjusts a Damage once and, in bonus play,
 * turns it into gold; land() calls it and otherwise moves the target's HP. Bonus play begins with
 * a bonus monster or in the round after the monster has run out of HP, and it is not ended here.
 */
#include "battle/rules/Combat.h"

#include "engine/io/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qen {
namespace {

using RemoveType = RoundSkill::RemoveType;

/// What fills a skill's energy.
enum TriggerType { TriggerHits = 0, TriggerPerfects = 1, TriggerCombo = 2 };

constexpr std::array GradeNames = {"Perfect", "Cool", "Good", "Miss"};

double perMilleOf(int value, int perMille)
{
    return static_cast<double>(value) * perMille / 1000;
}

/// HP is divided by, so nobody fights without any.
void giveSomeHp(Character& fighter)
{
    if (fighter.baseHp <= 0 || fighter.hp <= 0)
        fighter.baseHp = fighter.hp = 1;
}

} // namespace

// The trigger amount less the cut for its type, but for a player with a skill at least a fifth of
// the initial amount, and never below 1. An amount of 50 with a cut of 45 and an initial 50 needs
// 10, not 5.
int energyNeedOf(const PlayerInfo& player, int initialTriggerAmount)
{
    EncryptInt need = player.skill.triggerAmount;
    switch (player.skill.triggerType) {
    case TriggerHits: need -= player.energyCut0; break;
    case TriggerPerfects: need -= player.energyCut1; break;
    case TriggerCombo: need -= player.energyCut2; break;
    default: break;
    }
    return std::max({need.getInt(), player.hasSkill ? initialTriggerAmount / 5 : 0, 1});
}

int rewardOf(int dealt, int monsterHp, int taken, int playerHp, int totalScore)
{
    const auto health = static_cast<float>(playerHp);
    // Merit is the share of the monster's HP dealt plus a term that shrinks as damage is taken.
    // The floor of 0.2 percent of health keeps an untouched fight from dividing by zero. The
    // arctangent flattens high merit: dealing and taking exactly one full life gives 1.923, which
    // earns 61 of 1000.
    const float merit = static_cast<float>(dealt) / static_cast<float>(monsterHp) +
                        health * 0.923F / std::max(static_cast<float>(taken), health * 0.002F);
    const double angle = std::atan(static_cast<double>(merit) * 0.5 / 10);
    return truncated(2 * angle / static_cast<double>(3.14F) * totalScore);
}

Combat::Combat(PlayerInfo player, MonsterInfo monster, int energyNeed, Dice dice)
    : m_player(std::move(player)), m_monster(std::move(monster)), m_dice(std::move(dice)),
      m_tally(m_player.startCombo.getInt()), m_toPerfect(m_player), m_energyNeed(std::max(energyNeed, 1)),
      m_bonus(m_monster.type == Monster::BonusType)
{
    // Both fighters need their HP raised to at least 1 before the pools are filled from it.
    giveSomeHp(m_player);
    giveSomeHp(m_monster);
    m_playerHp = m_player.hp;
    m_monsterHp = m_bonus ? 0 : m_monster.hp;
}

// The result is a factor, 2 for a crit and 1 otherwise. Through playNote() it also weighs the note
// in the tally and in the energy, so a crit charges the skill twice as fast.
int Combat::drawCrit(bool isHold) const
{
    return winsPerMille(m_dice, (isHold ? m_player.holdCritChance : m_player.tapCritChance).getInt()) ? 2 : 1;
}

NoteOutcome Combat::playNote(NoteResultType played, int lane, int crit)
{
    NoteOutcome note;
    note.played = played;
    note.crit = crit;
    // The upgrade is tried first because the tally, the damage and the choice between hit and miss
    // all go by the final grade; note.played keeps the original one.
    note.upgrade = m_toPerfect.tryUpgrade(played, m_dice);
    note.grade = note.upgrade == ToPerfect::Upgrade::None ? played : NoteResultType::Perfect;
    const bool isMiss = note.grade == NoteResultType::Miss;

    // The tally has to record the note before the damage is worked out, which uses its combat
    // factor.
    const Tally::Factors factors = m_tally.record(note.grade);
    note.damage = noteDamage(m_player, m_monster, lane, factors.combat, crit);
    // A miss is not settled here, since onMiss() replaces this damage with the monster's counter
    // hit.
    if (!isMiss)
        mngBloodNum(note.damage);
    Log::info("channel : {}, grade : {}, combat combo : {}, combat score : {:f}, ctrl combo : {}, ctrl score : {:f}, "
              "cirt num : {}, demage : {}",
              lane, GradeNames.at(static_cast<int>(note.grade)), m_tally.combatCombo(), factors.combat,
              m_tally.controlCombo(), factors.control, crit, note.damage.value);

    if (isMiss)
        onMiss(note);
    else
        onHit(note);
    return note;
}

void Combat::onHit(const NoteOutcome& note)
{
    const bool isPerfect = note.grade == NoteResultType::Perfect;
    if (isPerfect)
        m_roundSkill.advance(note.crit, RemoveType::PerfectCount);
    m_tally.hit(note.crit);
    m_roundSkill.advance(note.crit, RemoveType::Combo);
    m_roundSkill.advance(note.crit, RemoveType::HitCount);

    // Combo skills charge like hit skills here; they differ in onMiss(), where only combo energy
    // is cut back.
    const int trigger = m_player.skill.triggerType;
    if (trigger == TriggerHits || trigger == TriggerCombo || (trigger == TriggerPerfects && isPerfect))
        setCurSkillNum(energy() + note.crit);
}

void Combat::onMiss(NoteOutcome& note)
{
    note.damage = counterHit(m_monster, m_player);
    // The effect value is in thousandths of the monster's full HP: 50 with 2000 HP heals 100.
    if (m_roundSkill.does(RoundEffect::HealsOnMiss))
        note.heal = {Damage::MonsterHeal,
                     truncated(perMilleOf(maxHp(Side::Monster), m_roundSkill.skill().effectValue))};

    const int kept = m_player.comboKeptAfterMiss.getInt();
    m_tally.miss(kept);
    m_roundSkill.checkRoundSkillRemove(keptAfterMiss(m_roundSkill.progress(), kept), RemoveType::Combo);
    // A skill that is already full keeps its energy through a miss.
    if (m_player.skill.triggerType == TriggerCombo && !isSkillReady())
        setCurSkillNum(keptAfterMiss(energy(), kept));
}

void Combat::setCurSkillNum(int energy)
{
    // Energy beyond the need is lost, and without a skill it never changes.
    if (m_player.hasSkill)
        m_energy = std::min(energy, energyNeed());
}

void Combat::enterNextRound()
{
    ++m_round;
    // Bonus play is decided before the round skill is looked at, so a beaten monster does not
    // start one.
    m_bonus = m_bonus || hp(Side::Monster) <= 0;
    if (!m_bonus && !m_roundSkill.isActive() && m_roundSkill.skill().triggersIn(m_round))
        m_roundSkill.startMonsterRoundSkill();
}

Turn Combat::playerAttack()
{
    Log::info("player round!");
    const int physical = plainStrike(m_player, m_monster, false);
    const int magic = plainStrike(m_player, m_monster, true);

    if (!isSkillReady()) {
        constexpr int HitsOfEach = 2;
        // Each total is raised to at least 2, a point for each of its two hits.
        const Damage spells{Damage::PlayerMagic, std::max(magic, HitsOfEach)};
        const Damage cuts{Damage::PlayerPhysical, std::max(physical, HitsOfEach)};
        Log::info("player rem,mag : {}, phy : {}", spells.value, cuts.value);
        m_hits.cacheDamage(spells, HitsOfEach, true, m_dice);
        m_hits.cacheDamage(cuts, HitsOfEach, false, m_dice);
        return {Side::Player, false, 2 * HitsOfEach, {}};
    }

    Turn turn{Side::Player, true, m_player.skill.rem.hitSubs, {}};
    ++m_skillCasts;
    m_roundSkill.advance(1, RemoveType::SkillCasts);
    Damage damage = calSkillDamage(m_player, m_monster, m_player.skill, turn.buff);
    // The plain strikes join the skill's damage under its kind: 300 with strikes of 40 and 60
    // becomes 400. The sum is made in double, so it cannot overflow an int on the way.
    damage.value = truncated(static_cast<double>(damage.value) + physical + magic);
    m_hits.cacheDamage(damage, turn.hits, true, m_dice);
    setCurSkillNum(0);
    return turn;
}

Turn Combat::monsterAttack()
{
    Log::info("monster round!");
    ++m_monsterTurns;
    const int every = m_monster.skill.triggerAmount.getInt();
    // With an amount of 3 the skill comes on the monster's turns 3, 6 and 9. The test for a
    // positive amount must stay ahead of the remainder, which would divide by zero.
    const bool isSkill = m_monster.hasSkill && every > 0 && m_monsterTurns % every == 0;

    Turn turn{Side::Monster, isSkill, (isSkill ? m_monster.skill.rem : m_monster.rem).hitSubs, {}};
    const Damage damage = isSkill ? calSkillDamage(m_monster, m_player, m_monster.skill, turn.buff)
                                  : calRemDamage(m_monster, m_player, m_monster.rem);
    m_hits.cacheDamage(damage, turn.hits, false, m_dice);
    Log::info("monster attack : {}", damage.value);
    return turn;
}

void Combat::mngBloodNum(Damage& hit)
{
    if (hit.kind == Damage::None)
        return Log::info("mngBloodNum, error----------------------------------");
    // The hit is marked as it is settled, so one that playNote() has handled can go through land()
    // without being adjusted or paid out twice. Heals pass unchanged.
    if (std::exchange(hit.applied, true) || hit.isHeal())
        return;

    if (hit.isByPlayer())
        registerPlayerHit(hit);
    else
        registerMonsterHit(hit);

    // The damage totals are registered above, before the value is overwritten with gold.
    if (m_bonus && hit.value != 0) {
        hit.value = damageToScore(hit.value, hit.isByPlayer());
        addGold(hit.isByPlayer() ? hit.value : -hit.value);
    }
}

void Combat::registerPlayerHit(Damage& hit)
{
    // The bonus is in thousandths: 200 with 150 becomes 230. A blocked hit then counts as 0 in the
    // totals and for the round skill.
    hit.value = truncated(hit.value + perMilleOf(hit.value, m_player.damageBonus.getInt()));
    if (hit.value > 0 && m_roundSkill.blocks(hit))
        hit.value = 0;

    m_roundSkill.advance(hit.value, RemoveType::TotalDamage);
    if (hit.isSkill)
        m_roundSkill.advance(hit.value, RemoveType::SkillDamage);
    else
        m_roundSkill.checkRoundSkillRemove(hit.value, RemoveType::SingleHitDamage);
    (hit.kind == Damage::PlayerPhysical ? m_physicalDealt : m_magicDealt) += hit.value;
}

void Combat::registerMonsterHit(Damage& hit)
{
    // A reduction of 150 turns 200 into 170, and even one of 1000 leaves 1.
    hit.value = std::max(truncated(hit.value - perMilleOf(hit.value, m_player.damageReduction.getInt())), 1);
    m_damageTaken += hit.value;
}

int Combat::damageToScore(int value, bool byPlayer) const
{
    // All the loot takes one and a half of the monster's lives to win, and three of the hero's to lose.
    const int life = maxHp(byPlayer ? Side::Monster : Side::Player);
    const double lives = byPlayer ? 1.5 : 3;
    // With 3000 coins and a life of 1000, a hit of 750 wins the player 1500, and the same hit from
    // the monster costs 750. One hit counts for at most a life and moves at least 1 coin.
    const int gold = std::max(truncated(std::min(value, life) / (lives * life) * m_monster.lootCoins), 1);
    Log::info("{} bonus score : {}", byPlayer ? "player" : "monster", gold);
    return gold;
}

void Combat::addGold(int gold)
{
    const auto most = static_cast<float>(std::max(m_monster.lootCoins, 0));
    // The total stays between 0 and the loot, whereas m_turnGold sums the unclamped amounts until
    // takeTurnGold() empties it.
    m_bonusGold = std::clamp(m_bonusGold.getFloat() + static_cast<float>(gold), 0.0F, most);
    m_turnGold += gold;
}

int Combat::takeTurnGold()
{
    return std::exchange(m_turnGold, 0).getInt();
}

void Combat::land(Damage& hit, bool keepOne)
{
    mngBloodNum(hit);
    // In bonus play HP stands still, as the hit has already become gold.
    if (m_bonus || hit.kind == Damage::None)
        return;

    const Side side = hit.target();
    // A note that lands on a monster already beaten must not lift it back to 1.
    const int least = std::min(keepOne ? 1 : 0, hp(side));
    const int changed = truncated(static_cast<double>(hp(side)) + (hit.isHeal() ? hit.value : -hit.value));
    (side == Side::Player ? m_playerHp : m_monsterHp) = std::clamp(changed, least, maxHp(side));
}

int Combat::hpPercent(Side side) const
{
    // Rounding up lets 1 of 1000 HP still show as 1 percent, so 0 means that none is left.
    return static_cast<int>(std::ceil(hp(side) * 100.0 / maxHp(side)));
}

int Combat::reward(int totalScore) const
{
    return rewardOf(physicalDealt() + magicDealt(), maxHp(Side::Monster), damageTaken(), maxHp(Side::Player),
                    totalScore);
}

} // namespace qen
