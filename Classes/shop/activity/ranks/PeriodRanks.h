// The six period rankings, and the names under which each one's layout and texts are found.
#pragma once

#include <array>

namespace qen {

/// The server counts them from 1.
enum class RankType { Charge, Lottery, Consume, Box, NormalLevel, HardLevel };

struct PeriodRank {
    /// Of its layout, and after "activity." the key of its rules.
    const char* name;
    const char* scoreTextKey;
};

/// By RankType.
constexpr std::array<PeriodRank, 6> PeriodRanks{{
    {"chargeRank", "Activity_dia"},
    {"lotteryRank", "Activity_times"},
    {"consumeRank", "Activity_dia"},
    {"boxRank", "Activity_count"},
    {"normalLevelRank", "Activity_level"},
    {"hardLevelRank", "Activity_level"},
}};

} // namespace qen
