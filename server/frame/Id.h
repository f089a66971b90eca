// The id of a hero, an item or a mail. Ids use more bits than a double holds; 0 stands for none.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>

namespace qen::server {

using Id = std::uint64_t;

/// The entry of a list that has that id, or null.
template <std::ranges::forward_range List>
auto* findById(List& list, Id id)
{
    const auto found = std::ranges::find(list, id, &std::ranges::range_value_t<List>::id);
    return found == std::ranges::end(list) ? nullptr : &*found;
}

} // namespace qen::server
