// The plate that shows how far the player is from the next VIP level, on the recharge page and on the VIP pages.
#pragma once

#include "engine/io/Json.h"
#include "engine/ui/Widget.h"

namespace qen {

/// From the data of "vip.info". `nextLevelPanel` is the part of the plate that the top level does without.
void showVipProgress(Widget& ui, std::string_view nextLevelPanel, JsonView vipData);

} // namespace qen
