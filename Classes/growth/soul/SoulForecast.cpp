/*
 * Works out a stone's standing from the per-level records, whose exp is a running total and not
 * the cost of one level. The constructor looks up the present record, measures progress towards
 * the next, then walks upward to the level that the added experience reaches. A stone without a
 * record keeps the zeros and the empty text.
 */
#include "growth/soul/SoulForecast.h"

#include "data/Items.h"
#include "data/StaticData.h"

#include <algorithm>

namespace qen {
namespace {

constexpr int HighestLevelForeseen = 20;

const SoulStone_update* recordOf(int code, int level)
{
    return tables().m_soulStoneUpdateMap.find(SoulStone_update::keyOf(code, level));
}

// Levels without a record are skipped; the first record that asks for more than exp ends the walk.
const SoulStone_update& levelReached(const SoulStone_update& present, std::int64_t exp)
{
    const SoulStone_update* reached = &present;
    for (int level = present.level + 1; level <= HighestLevelForeseen; ++level) {
        const SoulStone_update* record = recordOf(present.code, level);
        if (record && record->exp > exp)
            break;
        if (record)
            reached = record;
    }
    return *reached;
}

} // namespace

SoulForecast::SoulForecast(JsonView stone, int expGain)
{
    const int code = codeOf(stone);
    const int exp = stone["exp"].asInt();
    const SoulStone_update* present = recordOf(code, stone["level"].asInt());
    if (!present)
        return;

    const SoulStone_update* next = recordOf(code, present->level + 1);
    // With thresholds 100 and 250 and a stone at 130, progress is 30 of 150.
    progress = next ? exp - present->exp : present->exp;
    needed = next ? next->exp - present->exp : present->exp;

    // Added in 64 bits, so that a large gain cannot overflow int.
    const SoulStone_update& reached = levelReached(*present, std::int64_t{exp} + expGain);
    levelsGained = reached.level - present->level;
    const EffectDesc& effect = tables().m_effectDescMap[tables().m_soulStoneMap[code].effectType];
    effectGained =
        effect.format(effect.isInTenths() ? "%.1f%%" : "%d", std::max(reached.effectValue - present->effectValue, 0));
}

int expWorthOf(JsonView stone)
{
    return tables().m_soulStoneMap[codeOf(stone)].baseExp + stone["exp"].asInt();
}

bool isAtMaxLevel(JsonView stone)
{
    return stone["level"].asInt() >= tables().intSetting("soulstoneMaxLevel");
}

} // namespace qen
