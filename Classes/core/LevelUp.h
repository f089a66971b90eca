// What a win or a sweep that raises the hero's level leaves for the level-up screen and the tutorial.
#pragma once

namespace qen {

/// The guide step with which a level's or a stage's chapter begins.
constexpr int firstStepOf(int chapter)
{
    return chapter * 100 + 1;
}

/// To be called before the player update. Keeps the old figures, less the fight's power, as "lastAttribute".
void noteLevelUp(int level, int powerSpent);

} // namespace qen
