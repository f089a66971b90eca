// The effects that "RewardAnimTips" and "RewardsViewTips" share. They play on the layout "ui_layout_openbox.json".
#pragma once

#include "engine/ui/Layout.h"

namespace qen::Unveiling {

constexpr const char* LayoutFile = "all_ui_layout_res/ui_layout_openbox.json";

/// Shows the item that is used up.
NodePtr showItem(Layout& ui, JsonView item);
/// Rattles the box for so many seconds, then bursts it.
void openBox(Layout& ui, Vec2 where, float speed, float seconds, std::function<void()> onOpened);
void burst(Layout& ui, Vec2 where, std::function<void()> onBurst);
/// Draws light into the item, as when it is enchanted or taken apart.
void enchant(Layout& ui, Vec2 where, std::function<void()> onDone);
/// Rays and confetti behind the prize. Answers the rays.
NodePtr celebrate(Layout& ui, Vec2 where);

} // namespace qen::Unveiling
