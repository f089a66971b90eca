// The luck of a battle, which tests replace with throws of their own.
#pragma once

#include <cstdlib>
#include <functional>

namespace qen {

/// Every throw is a number from 0 up.
using Dice = std::function<long()>;

inline bool winsPerMille(const Dice& dice, int chance)
{
    return dice() % 1000 < chance;
}

} // namespace qen
