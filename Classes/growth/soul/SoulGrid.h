// The grid in which every soul screen lists stones, five to a row.
#pragma once

#include "common_widget/item/SoulTile.h"
#include "common_widget/list/ListView.h"

namespace qen {

struct SoulGridOptions {
    std::string panel;
    /// The text key of what an empty grid says.
    std::string empty = "soul_none_yet";
    SoulTile::ClickFunc tap;
    /// The last word on a tile, whose tag is its index.
    std::function<void(SoulTile&)> decorate;
};

/// Shows `stones`, which must outlive the grid. After changing them, refresh it with their number.
std::shared_ptr<ListView> addSoulGrid(Widget& ui, const Json::Value& stones, SoulGridOptions options);

/// Copies of the stones that have a record, in the same order.
Json::Value knownStones(JsonView stones);
/// The hero's stones: the mounted ones first, then by kind and level.
Json::Value stonesInBagOrder();

} // namespace qen
