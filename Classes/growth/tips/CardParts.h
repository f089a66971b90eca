// What the cards of items and skills do alike.
#pragma once

#include "engine/ui/Widget.h"

namespace qen {

/// Writes colour markup into a label of one line. For each further line the card's frames grow, and "ui_move_item",
/// which holds all that lies below the description, moves down.
void showDescription(Widget& card, Label& label, const std::string& description);
/// Binds a button that the card has only in some cases.
void offer(Widget& card, std::string_view button, bool offered, Widget::Callback action);

} // namespace qen
