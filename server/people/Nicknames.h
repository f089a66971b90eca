// What a hero may be called, and the names the server suggests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qen::server {

class Area;

/// One to six characters of those that the creation screen lets through.
bool isValidNickname(std::string_view nickname);
/// Up to `count` random names that nobody in the area has.
std::vector<std::string> freeNicknames(Area& area, int count);

} // namespace qen::server
