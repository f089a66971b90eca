// Power, which fights cost. Below the level's limit it comes back a point at a time; gifts may carry it beyond.
#pragma once

#include "server/frame/Calendar.h"
#include "server/frame/Refusal.h"

namespace qen::server {

class Hero;

int powerOf(Hero& hero);
bool isPowerFull(Hero& hero);
/// 0 when the power is full.
Time timeToNextPower(Hero& hero);

void addPower(Hero& hero, int points);
void spendPower(Hero& hero, int points, Rc lacking);

} // namespace qen::server
