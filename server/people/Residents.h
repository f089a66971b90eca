// The players who live in every area of the sandbox: they fill its rankings, assist, and ask to be friends.
#pragma once

#include "server/frame/Area.h"

namespace qen::server {

void settleResidents(Area& area);

} // namespace qen::server
