// The id of a hero, an item or a mail. Ids use more bits than a double holds; 0 stands for none.
#pragma once

#include <cstdint>

namespace qen::server {

using Id = std::uint64_t;

} // namespace qen::server
