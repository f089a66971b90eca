// How the five qualities of items look.
#pragma once

#include "data/ItemType.h"
#include "engine/ui/Widget.h"

namespace qen {

/// White, green, blue, purple and gold for 1 to 5. In all of these, a quality out of range is the nearest one.
Color qualityColor(int qlty);
/// The tag that names the quality in an item's pop-up.
std::string qualityTag(int qlty);
/// The frame of an icon; `variant` is "_f" for a fragment and "_s" for an upgraded suit piece.
std::string qualityBorder(int qlty, std::string_view variant = {});

/// Writes a name into a label in the colour of its quality.
void showQualityName(Label& label, std::string name, int qlty);
/// The same for any reward: an item by its record, a currency by its text.
void showRewardName(Label& label, ItemType type, int code);

} // namespace qen
