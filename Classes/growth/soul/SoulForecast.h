// Where a soul stone stands, and where devouring others would take it.
#pragma once

#include "engine/io/Json.h"

#include <string>

namespace qen {

struct SoulForecast {
    SoulForecast(JsonView stone, int expGain);

    int levelsGained = 0;
    /// What those levels add to its effect: "12", or "1.5%".
    std::string effectGained;
    /// The experience within the present level, and all that this level takes. Equal at the last level.
    int progress = 0;
    int needed = 0;
};

/// The experience that a stone gives when it is devoured.
int expWorthOf(JsonView stone);
bool isAtMaxLevel(JsonView stone);

} // namespace qen
