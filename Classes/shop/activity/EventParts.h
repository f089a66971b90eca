// What the pages of the events have in common: their layouts, their dates and their claim buttons.
#pragma once

#include "core/Request.h"
#include "engine/ui/Layout.h"

namespace qen {

/// Adds "ui_layout_activity/ui_layout_NAME.json", where it hears of touches after any pop-up.
std::shared_ptr<Layout> addEventLayout(Node& screen, std::string_view name);

/// From the "start" to the "end" of an event, in the game's time zone whatever the device's.
std::string periodText(JsonView event);

enum class ClaimState { NotYet, Open, Claimed };

/// The state of one day of a check-in, where only today's reward can be had.
ClaimState claimStateOfDay(int day, int today, bool isTodayOpen);
/// Shows a row's claim button, or the sign that stands in its place.
void showClaim(Widget& row, ClaimState state, Widget::Callback claim);

/// Floats what a claim has brought over the screen.
void floatRewards(const Reply& reply);

} // namespace qen
