// The hero's level, which follows experience, and VIP level, which follows the diamonds bought.
#pragma once

namespace qen::server {

class Hero;

/// True when the hero gained a level, which also fills the power. At the highest level experience is lost.
bool gainExp(Hero& hero, int exp);
bool isAtMaxLevel(Hero& hero);

/// Counts bought diamonds towards the VIP level and as a deed. Paying them out is the caller's part.
void countRecharge(Hero& hero, int diamonds);

} // namespace qen::server
