// What the records of swaps and period rankings mean, for client and server alike.
#pragma once

#include "data/records/ShopRecords.h"

namespace qen {

/// A swap's `limitType`.
constexpr int SwapLimitForLife = 1;
constexpr int SwapLimitPerDay = 2;

inline bool isUsedUp(const Act_swap& swap, int times)
{
    return swap.buyLimit != 0 && times >= swap.buyLimit;
}

inline bool isGoneForGood(const Act_swap& swap, int times)
{
    return swap.limitType == SwapLimitForLife && isUsedUp(swap, times);
}

inline bool isPrizeFor(const Periodrank_reward& prize, int ranking, int rank)
{
    return prize.type == ranking && prize.start <= rank && rank <= prize.end;
}

} // namespace qen
