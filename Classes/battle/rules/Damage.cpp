/*
 * Turns attack and defence into damage, and cuts a turn's damage into hits that wait in a queue.
 * Each formula scales strength by 1000 over 1000 plus defence and drops the fraction through
 * truncated(). A skill also changes the fighters' own figures through its buffs, which later
 * formulas then read. HP is not touched here.
 */
#include "battle/rules/Damage.h"

#include "battle/rules/Lanes.h"
#include "engine/io/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qen {
namespace {

// Type 7 is thus attack by per cent, while 5 and its twin 11 match no case below and do nothing.
enum BuffType {
    BuffAttack = 1,
    BuffDefence = 2,
    BuffMagic = 3,
    BuffMagicDefence = 4,
    BuffHeal = 6,
    /// Each type has a twin so much higher whose value is a per cent of the base figure.
    PerCentTwin = 6,
};
constexpr int TargetCaster = 1;

int attackOf(const Character& fighter, bool magic)
{
    return (magic ? fighter.matk : fighter.atk).getInt();
}

/// An attack gets through as 1000 parts in this many.
float armourOf(const Character& fighter, bool magic)
{
    // Defence 0 lets everything through and 1000 lets half through. A negative defence counts as
    // 0, so the divisor is at least 1000.
    return static_cast<float>(std::max((magic ? fighter.mdef : fighter.def).getInt(), 0)) + 1000;
}

Damage::Kind kindOf(const Character& attacker, bool magic)
{
    if (attacker.isMonster)
        return magic ? Damage::MonsterMagic : Damage::MonsterPhysical;
    return magic ? Damage::PlayerMagic : Damage::PlayerPhysical;
}

/// Nothing for a type that has no effect.
std::optional<BuffDisplay> applyBuff(const BuffInfo& buff, Character& target)
{
    // Strictly greater, because 6 itself is the flat heal.
    const bool isPerCent = buff.type > PerCentTwin;
    const int type = isPerCent ? buff.type - PerCentTwin : buff.type;
    const Side side = target.isMonster ? Side::Monster : Side::Player;
    // Per cents are taken of the base figure, so two rises of 10% on a base of 200 add 20 each and
    // do not compound.
    const auto amountOf = [&](const EncryptInt& base) {
        return isPerCent ? truncated(static_cast<double>(base.getInt()) * buff.param / 100) : buff.param;
    };
    const auto change = [&](EncryptInt& figure, const EncryptInt& base) {
        figure = std::max((figure + amountOf(base)).getInt(), 0);
        return BuffDisplay{side, type - 1 + (buff.param < 0 ? BuffDisplay::FirstLoweringIcon : 0)};
    };

    switch (type) {
    case BuffAttack: return change(target.atk, target.baseAtk);
    case BuffDefence: return change(target.def, target.baseDef);
    case BuffMagic: return change(target.matk, target.baseMatk);
    case BuffMagicDefence: return change(target.mdef, target.baseMdef);
    // A heal changes no figure here; the caller learns the amount from the display.
    case BuffHeal: return BuffDisplay{side, BuffDisplay::HealIcon, amountOf(target.baseHp)};
    default: return std::nullopt;
    }
}

} // namespace

int truncated(double value)
{
    // Casting a double outside int's range is undefined, so the clamp has to come first.
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Damage noteDamage(const Character& player, const Character& monster, int lane, float combatFactor, int crit)
{
    const bool magic = Lanes::isMagic(lane);
    const auto attack = static_cast<float>(attackOf(player, magic));
    // With a factor of 10 and no critical hit, a note deals a tenth of what gets through: attack
    // 500 against defence 1000 makes 25.
    const float value = attack * 1000 / armourOf(monster, magic) * combatFactor * static_cast<float>(crit) * 0.01F;
    return {kindOf(player, magic), std::max(truncated(value), 1)};
}

Damage counterHit(const MonsterInfo& monster, const Character& player)
{
    const bool magic = monster.rem.hurtType == RemInfo::Magic;
    const float value = static_cast<float>(attackOf(monster, magic)) * (1000 / armourOf(player, magic)) * 10 / 100;
    return {kindOf(monster, magic), std::max(truncated(value), 1)};
}

int plainStrike(const Character& player, const Character& monster, bool magic)
{
    return truncated(attackOf(player, magic) * 1000.0 / armourOf(monster, magic));
}

Damage calRemDamage(const Character& attacker, const Character& defender, const RemInfo& rem)
{
    const bool magic = rem.hurtType == RemInfo::Magic;
    const int fixed = rem.hurtFixed.getInt();
    const int perCent = rem.hurtAddition.getInt();
    Log::info("{}, base : {}, per : {}", magic ? "skill_magic" : "skill_phy", fixed, perCent);

    const auto attack = static_cast<float>(attackOf(attacker, magic));
    const float strength = static_cast<float>(fixed) + attack * static_cast<float>(perCent) / 100;
    // This is per mille: 500 makes the hit half as strong again. A monster's round skill can set
    // it.
    const float boost = 1 + static_cast<float>(attacker.effect17.getInt()) / 1000;
    const float value = strength * 1000 / armourOf(defender, magic) * boost;
    return {kindOf(attacker, magic), std::max(truncated(value), rem.hitSubs)};
}

Damage calSkillDamage(Character& attacker, Character& defender, const SkillInfo& skill,
                      std::optional<BuffDisplay>& lastBuff)
{
    // Reckoned before the buffs, so a skill's own rise of attack does not strengthen this hit.
    Damage damage = calRemDamage(attacker, defender, skill.rem);
    damage.isSkill = true;
    for (const BuffInfo& buff : skill.buffs) {
        Log::info("skill_buff, type : {}, value : {}", buff.type, buff.param);
        lastBuff = applyBuff(buff, buff.target == TargetCaster ? attacker : defender);
    }
    return damage;
}

void HitQueue::cacheDamage(const Damage& damage, int count, bool clear, const Dice& dice)
{
    Log::info("cacheDamage, damage : {}, num : {}", damage.value, count);
    if (clear)
        m_hits.clear();

    count = std::max(count, 1);
    const int average = damage.value / count;
    // For 100 in 4 hits the average is 25, the spread 5 and the luck -2 to 2, so the first three
    // deal 23 to 27 and the last takes the rest. An average of 0 gives a spread of 0, which must
    // not reach the modulo: 3 in 5 hits makes four of 0 and one of 3.
    const int spread = average / 5 + (average % 5 > 0 ? 1 : 0);
    int left = damage.value;
    for (int hit = 1; hit < count; ++hit) {
        const int luck = spread > 0 ? static_cast<int>(dice() % spread) - spread / 2 : 0;
        const int value = std::min(average + luck, left);
        m_hits.push_back({damage.kind, value, damage.isSkill});
        left -= value;
    }
    m_hits.push_back({damage.kind, left, damage.isSkill});
}

Damage HitQueue::popCacheDamage()
{
    if (m_hits.empty())
        return {};
    const Damage hit = m_hits.front();
    m_hits.pop_front();
    return hit;
}

} // namespace qen
