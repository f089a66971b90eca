// How the things that pile up in the bag are sold and used, as the item pop-ups and the bag both need to know.
#pragma once

#include "common_widget/item/ItemCodes.h"
#include "data/ItemType.h"

namespace qen {

struct StackSale {
    ItemType type;
    ItemAction action;
    const char* service;
};

/// Null for what is not sold by the piece.
const StackSale* stackSaleOf(ItemType type);

bool needsKey(int boxCode);
/// How many of a box, key or medicine can be used at once: a locked box and its key go in pairs, drinks one by one.
int usableCount(JsonView item);

} // namespace qen
