// Giving a hero the items of a table's list, whatever their types, and taking such items as a price.
#pragma once

#include "data/ItemType.h"
#include "server/frame/Refusal.h"

#include <json/value.h>

#include <vector>

namespace qen::server {

class Hero;

/// Returns the "rewards" array that the client's reward routine reads: each entry has what was gained in "count",
/// a stack its new total in "amount", and every piece of equipment is an entry of its own.
Json::Value grant(Hero& hero, const std::vector<SubItem>& items);
/// The entry of one stack, currency or single piece.
Json::Value grant(Hero& hero, SubItem item);
/// Grants the items, and returns the usual answer to a claim: the "rewards" and the "player".
Json::Value claimReply(Hero& hero, const std::vector<SubItem>& items);

/// Adds to a list in which each kind of item stands once.
void gather(std::vector<SubItem>& heap, const SubItem& item);
void gather(std::vector<SubItem>& heap, const std::vector<SubItem>& items);

/// Takes stacks and currencies; refuses with `lacking` when any falls short.
void charge(Hero& hero, const std::vector<SubItem>& price, Rc lacking);

/// An amount-only item: `some(ItemType::Coins, 500)`.
constexpr SubItem some(ItemType currency, int amount)
{
    return {currency, SubItem::NoCode, amount};
}

} // namespace qen::server
