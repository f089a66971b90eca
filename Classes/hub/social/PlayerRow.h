// A player as the lists of friends, applicants and assistants show one.
#pragma once

#include "engine/io/Json.h"
#include "engine/ui/Widget.h"

namespace qen {

constexpr const char* PlayerRowLayout = "all_ui_layout_res/ui_layout_comunicate_info.json";

/// Fills a row of that layout. Its buttons stay hidden until the list shows them.
void showPlayerRow(Widget& row, JsonView player);
/// The same for a candidate to assist, with what the hero would gain.
void showAssistantRow(Widget& row, JsonView candidate);

/// The might, attacks, defences and friend mark, which a player's card has under the same names.
void showFigures(Widget& ui, JsonView player, std::string_view sign = {});
/// The friendship points that this player's assist earns.
int cheersFor(JsonView assistant);

} // namespace qen
