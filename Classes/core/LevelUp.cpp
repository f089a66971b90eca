/*
 * Stores a copy of the old attributes with the spent power taken off, then moves the level guide
 * on: level 7 asks for step 701.
 */
#include "core/LevelUp.h"

#include "core/GameManager.h"
#include "core/Roles.h"

namespace qen {

void noteLevelUp(int level, int powerSpent)
{
    Json::Value before = player().section("attribute").value();
    memberOf(before, "power") = player().attribute("power").asInt() - powerSpent;
    player()["lastAttribute"] = before;
    guide().setStepIdEx(firstStepOf(level), true);
}

} // namespace qen
