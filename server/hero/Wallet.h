// The hero's currencies, each named by its item type: coins, diamonds (Cny), Sbp, Fbp, Mgp, the powders, the runes.
#pragma once

#include "data/ItemType.h"
#include "server/frame/Refusal.h"

#include <cstdint>

namespace qen::server {

class Hero;

int balance(Hero& hero, ItemType currency);
/// A balance stops growing at the largest number the top bar can show.
void earn(Hero& hero, ItemType currency, std::int64_t amount);
/// Refuses with `lacking` when the hero has less. Diamonds and coins spent are tallied as deeds.
void spend(Hero& hero, ItemType currency, std::int64_t price, Rc lacking);

} // namespace qen::server
