// The hero of the veteran profile, who gives every screen something to show.
#pragma once

#include "server/frame/Area.h"

namespace qen::server {

/// Level 40 and VIP 6, two worlds cleared, money, some of every item and mail; then every feature has its say.
void addVeteran(Area& area, int account);

} // namespace qen::server
