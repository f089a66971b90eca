// What the next step at the forge would bring a piece and cost the hero, by the tables and the bag as they are now.
#pragma once

#include "growth/Pieces.h"
#include "growth/Workbench.h"

#include <string>
#include <string_view>
#include <vector>

namespace qen {

struct Plan {
    /// The text key of what keeps the hero from taking the step; empty when nothing does.
    std::string_view obstacle;
    int coins = 0;
    std::vector<Material> materials;
};

struct LevelUpPlan : Plan {
    explicit LevelUpPlan(JsonView piece);

    /// At the highest level of the highest grade.
    bool full = false;
    int levelLimit = 0;
    FigureValues next{};
    int mgp = 0;
};

/// When a second piece is used up, that or its universal stand-in is the first material.
struct GradeUpPlan : Plan {
    explicit GradeUpPlan(JsonView piece);

    bool full;
    const EquipmentAttach& present;
    /// The present grade again when that is the highest.
    const EquipmentAttach& next;
};

/// Building a suit onto a piece that has none, else upgrading it.
struct SuitPlan : Plan {
    explicit SuitPlan(JsonView piece);

    /// What the piece will be called.
    std::string name;
};

/// What a grade adds to each figure, in whole per cent.
FigureValues bonusOf(const EquipmentAttach& grade);
/// In diamonds.
int recastPrice(JsonView piece);
/// As the settings write it.
std::string dismantlingPrice();

} // namespace qen
