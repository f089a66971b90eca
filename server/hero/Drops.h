// What falls from a stage's monster into the five chests of the result screen.
#pragma once

#include "server/frame/Hero.h"

namespace qen::server {

/// Rolls the chests for that grade and grants them. Returns the reply's "drops", in which a chest that stays shut
/// before the VIP chest is an entry without "type". Call it before the win is entered: a first win drops more.
Json::Value grantDrops(Hero& hero, const PointBase& stage, int grade);

} // namespace qen::server
