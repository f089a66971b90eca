/*
 * Packs a battle's result into an array of 18 values and unpacks it again. The array carries no
 * names, so boxed() and of() must keep the same order: a field put in the middle of one shifts all
 * later ones in the other.
 */
#include "core/BattleArgs.h"

namespace qen {

Value BattleResult::boxed() const
{
    // friendId is wrapped as an unsigned 64-bit number and read back with asId(), while the other
    // numbers go through asInt().
    return Value::array(score, cool, good, perfect, maxCombo, miss, reward, physicalDamage, magicDamage, damageTaken,
                        rewardAndScore, bonusGold, stageCode, rounds, IntegerU64{friendId}, totalDamage, skillCasts,
                        seed);
}

BattleResult BattleResult::of(const Value& boxed)
{
    return {.score = boxed[0].asInt(),
            .cool = boxed[1].asInt(),
            .good = boxed[2].asInt(),
            .perfect = boxed[3].asInt(),
            .maxCombo = boxed[4].asInt(),
            .miss = boxed[5].asInt(),
            .reward = boxed[6].asInt(),
            .physicalDamage = boxed[7].asInt(),
            .magicDamage = boxed[8].asInt(),
            .damageTaken = boxed[9].asInt(),
            .rewardAndScore = boxed[10].asInt(),
            .bonusGold = boxed[11].asInt(),
            .stageCode = boxed[12].asInt(),
            .rounds = boxed[13].asInt(),
            .friendId = boxed[14].asId(),
            .totalDamage = boxed[15].asInt(),
            .skillCasts = boxed[16].asInt(),
            .seed = boxed[17].asString()};
}

} // namespace qen
