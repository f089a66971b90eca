// The badge that tells which of the VIP's two tower privileges the hero has.
#pragma once

#include "engine/ui/Widget.h"

namespace qen::ChallengeRewardPri {

/// `vip7` is the coin bonus, `vip8` the extra drop.
WidgetPtr create(bool vip7, bool vip8);

/// Puts the hero's own badge where the widget of that name stands, and hides the widget.
void showInPlaceOf(Widget& ui, std::string_view name);

} // namespace qen::ChallengeRewardPri
