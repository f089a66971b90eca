// The hero that character creation makes.
#pragma once

#include "server/frame/Area.h"

namespace qen::server {

/// Level 1, full power, the starting gift and the first stage; then every feature has its say.
Hero& addNewcomer(Area& area, int account, const std::string& nickname, int sex);

} // namespace qen::server
