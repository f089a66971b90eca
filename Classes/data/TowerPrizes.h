// What a tower floor pays, which the server grants and the client announces by the same arithmetic.
#pragma once

#include "data/records/StageRecords.h"

#include <cmath>

namespace qen {

/// `vipBonus` is in thousandths. The fraction goes only where the coins are granted or drawn.
inline double towerCoins(const BattleDrop& floor, int level, int vipBonus)
{
    return floor.coins * (2.5 * std::pow(level, 1.05) + 100) * (1 + vipBonus / 1000.0);
}

} // namespace qen
