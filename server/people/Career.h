// Making up a past for a hero who has not played: what somebody of that level would plausibly have by now.
#pragma once

#include "server/frame/Hero.h"

namespace qen::server {

/// Sets both levels, with the diamonds bought that the VIP level takes.
void promote(Hero& hero, int level, int vip);
/// Worn equipment, a chosen skill and talents, of no better quality than given and as far as the level allows; with
/// `mix`, gear of mixed qualities, as a player would have it.
void outfit(Hero& hero, int quality, Random* mix = nullptr);
/// Wins the stages that the level allows, in the worlds up to that index. `talent` is the usual share of the best
/// score, in per cent.
void tour(Hero& hero, int lastWorldIndex, int talent);

} // namespace qen::server
