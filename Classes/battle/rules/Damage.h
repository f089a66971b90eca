// What notes, attacks and skills are worth, and how a turn's damage is split into hits.
#pragma once

#include "battle/rules/Dice.h"
#include "data/combat/CombatSetup.h"

#include <deque>
#include <optional>

namespace qen {

enum class Side { Player, Monster };

struct Damage {
    /// Named after who deals the damage, or who is healed.
    enum Kind {
        None = 0,
        PlayerPhysical = 1,
        PlayerMagic = 2,
        MonsterPhysical = 4,
        MonsterMagic = 8,
        PlayerHeal = 16,
        MonsterHeal = 32,
    };

    Kind kind = None;
    int value = 0;
    bool isSkill = false;
    /// Bonuses, immunities and totals have been reckoned with.
    bool applied = false;

    bool isByPlayer() const { return kind & (PlayerPhysical | PlayerMagic); }
    bool isHeal() const { return kind & (PlayerHeal | MonsterHeal); }
    /// Whose HP it changes.
    Side target() const { return isByPlayer() || kind == MonsterHeal ? Side::Monster : Side::Player; }
};

/// The last buff of a skill, which is the one that is shown.
struct BuffDisplay {
    /// Icons 0 to 3 are a rise of attack, defence, magic and magic defence, and the next four their fall.
    static constexpr int FirstLoweringIcon = 4;
    static constexpr int HealIcon = 8;

    Side side = Side::Player;
    int icon = 0;
    int heal = 0;
};

/// Drops the fraction, and holds what an int cannot.
int truncated(double value);

Damage noteDamage(const Character& player, const Character& monster, int lane, float combatFactor, int crit);
/// The monster's answer to a Miss.
Damage counterHit(const MonsterInfo& monster, const Character& player);
/// One half of the hero's plain turn.
int plainStrike(const Character& player, const Character& monster, bool magic);
Damage calRemDamage(const Character& attacker, const Character& defender, const RemInfo& rem);
/// Also applies the skill's buffs, for the rest of the battle.
Damage calSkillDamage(Character& attacker, Character& defender, const SkillInfo& skill,
                      std::optional<BuffDisplay>& lastBuff);

class HitQueue {
public:
    /// Queues `count` hits of slightly different strengths that add up to the damage.
    void cacheDamage(const Damage& damage, int count, bool clear, const Dice& dice);
    /// A hit of no kind when none is left.
    Damage popCacheDamage();

private:
    std::deque<Damage> m_hits;
};

} // namespace qen
