// The rules by which features open up as the hero grows.
#pragma once

#include <string_view>

namespace qen {

enum class Feature {
    SkipGuideCombat,
    Talent,
    SkillUp,
    Lottery,
    Exchange,
    ActivityRank,
    Challenge,
    Sweep,
    GradeUp,
    HuntSoul,
    HardLevel,
    ActivityLevel,
    Suit,
};

/// The level at which the feature opens; for the two that open with the tutorial, the guide step.
int unlockThreshold(Feature feature);

/// When the feature is still closed and a text key is given, a toast tells the player the threshold.
bool isSystemOpen(Feature feature, std::string_view textKey = {});

} // namespace qen
