// One fight between the hero and a monster, as numbers: notes, turns and rounds go in, and HP, energy, gold and the
// battle's figures come out. It knows nothing of time or of the screen.
#pragma once

#include "battle/rules/Damage.h"
#include "battle/rules/Judgement.h"
#include "battle/rules/RoundSkillState.h"

namespace qen {

/// The energy at which the hero's skill is ready. Its effects cannot cut that below a fifth of
/// `initialTriggerAmount`, which is what the skill's first level needs.
int energyNeedOf(const PlayerInfo& player, int initialTriggerAmount);
/// The share of the stage's total score that a fight earns, by how much was dealt and how little taken.
int rewardOf(int dealt, int monsterHp, int taken, int playerHp, int totalScore);

/// What one judged note came to.
struct NoteOutcome {
    /// Before and after an upgrade.
    NoteResultType played = NoteResultType::Miss;
    NoteResultType grade = NoteResultType::Miss;
    ToPerfect::Upgrade upgrade = ToPerfect::Upgrade::None;
    int crit = 1;
    /// The hero's hit, registered but not yet landed; after a Miss, the monster's answer.
    Damage damage;
    /// Of no kind unless the Miss heals the monster.
    Damage heal;
};

/// A turn whose hits are queued.
struct Turn {
    Side side = Side::Player;
    bool isSkill = false;
    int hits = 0;
    std::optional<BuffDisplay> buff;
};

class Combat {
public:
    Combat(PlayerInfo player, MonsterInfo monster, int energyNeed, Dice dice = lrand48);
    Combat(const Combat&) = delete;

    const PlayerInfo& player() const { return m_player; }
    const MonsterInfo& monster() const { return m_monster; }
    const Tally& tally() const { return m_tally; }
    const ToPerfect& toPerfect() const { return m_toPerfect; }
    const RoundSkillState& roundSkill() const { return m_roundSkill; }

    // Notes

    /// 2 for a critical hit, else 1.
    int drawCrit(bool isHold) const;
    NoteOutcome playNote(NoteResultType played, int lane, int crit);

    int energy() const { return m_energy.getInt(); }
    int energyNeed() const { return m_energyNeed.getInt(); }
    bool isSkillReady() const { return m_player.hasSkill && energy() == energyNeed(); }

    // Rounds and turns

    /// From 1; 0 before the first.
    int round() const { return m_round; }
    void enterNextRound();
    Turn playerAttack();
    Turn monsterAttack();
    Damage popCacheDamage() { return m_hits.popCacheDamage(); }
    void stopMonsterRoundSkill() { m_roundSkill.stopMonsterRoundSkill(); }

    // Hits

    /// Registers a hit, once: bonuses, immunities, totals, the round skill's progress and bonus gold.
    void mngBloodNum(Damage& hit);
    /// Registers the hit if need be and changes its target's HP. With `keepOne` it cannot take the last point.
    void land(Damage& hit, bool keepOne);
    void revive() { m_playerHp = m_player.hp; }

    int hp(Side side) const { return (side == Side::Player ? m_playerHp : m_monsterHp).getInt(); }
    int maxHp(Side side) const { return (side == Side::Player ? m_player.hp : m_monster.hp).getInt(); }
    /// Rounded up, so that only the dead have 0.
    int hpPercent(Side side) const;

    // Bonus rounds, in which damage earns and costs gold instead

    bool isBonus() const { return m_bonus; }
    int bonusGold() const { return static_cast<int>(m_bonusGold.getFloat()); }
    /// What was won, or below 0 lost, since the last call.
    int takeTurnGold();

    // The battle's figures

    int physicalDealt() const { return m_physicalDealt.getInt(); }
    int magicDealt() const { return m_magicDealt.getInt(); }
    int damageTaken() const { return m_damageTaken.getInt(); }
    int skillCasts() const { return m_skillCasts.getInt(); }
    int reward(int totalScore) const;

private:
    void onHit(const NoteOutcome& note);
    void onMiss(NoteOutcome& note);
    void setCurSkillNum(int energy);
    void registerPlayerHit(Damage& hit);
    void registerMonsterHit(Damage& hit);
    int damageToScore(int value, bool byPlayer) const;
    void addGold(int gold);

    PlayerInfo m_player;
    MonsterInfo m_monster;
    Dice m_dice;
    Tally m_tally;
    ToPerfect m_toPerfect;
    RoundSkillState m_roundSkill{m_monster};
    HitQueue m_hits;

    EncryptInt m_playerHp;
    EncryptInt m_monsterHp;
    EncryptInt m_energy;
    EncryptInt m_energyNeed;
    int m_round = 0;
    int m_monsterTurns = 0;

    bool m_bonus = false;
    EncryptFloat m_bonusGold;
    EncryptInt m_turnGold;

    EncryptInt m_physicalDealt;
    EncryptInt m_magicDealt;
    EncryptInt m_damageTaken;
    EncryptInt m_skillCasts;
};

} // namespace qen
