// What the skill screens hand to each other, and what they work out from the tables and the bag.
#pragma once

#include "data/records/GrowthRecords.h"
#include "engine/scene/Value.h"
#include "growth/Workbench.h"

namespace qen {

/// The first element of the argument of the list "SkillLayer" and of "SkillUpdateLayer".
enum class SkillScreenMode {
    FromRole = 201,    ///< The list, to choose the battle skill.
    NoSkill = 202,     ///< The upgrade screen: [NoSkill, 0, layer to return to]
    PickFirst = 203,   ///< The list, for an upgrade screen that is still empty.
    SkillGiven = 204,  ///< The upgrade screen: [SkillGiven, icon, layer to return to]; alone, the skill shown last.
    Bag = 205,         ///< The list, to browse.
    SkillKept = 206,   ///< The upgrade screen: [SkillKept, icon, ""]
    PickAnother = 207, ///< The list: [PickAnother, icon of the skill on the upgrade screen]
};

/// Any other id with which "SkillTips" closes is that of the skill to choose.
namespace SkillTipsResult {
constexpr IntegerU64 Closed{0};
constexpr IntegerU64 Change{1};
} // namespace SkillTipsResult

/// The entry of "skills" at whatever level, learnt or not; null for a category that heroes do not have.
JsonView skillOfCategory(int category);
/// Puts a skill in place of the entry of its category.
void replaceSkill(JsonView skill);

/// The skill's own book; for a learnt skill, a universal one when the bag has none of those.
Material bookFor(JsonView skill);
/// There is a next level, and a book for it.
bool canAdvance(JsonView skill);

std::string describeSkill(const Skill& skill);
/// The skill's effect in colour markup; with `next`, each figure is followed by what that level adds.
std::string describeEffect(const Skill& skill, const Skill* next);

} // namespace qen
