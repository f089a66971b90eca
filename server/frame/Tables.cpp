/*
 * Reads rising prices out of a setting.
 */
#include "server/frame/Tables.h"

#include "server/frame/Refusal.h"

#include <algorithm>

namespace qen::server {

int Tables::nthPrice(const std::string& name, int bought) const
{
    const std::vector<int> prices = parseIntList(setting(name));
    require(!prices.empty(), ServerFault);
    // With prices 10, 20 and 50, `bought` 1 gives 20 and 7 gives 50.
    return prices[std::min<std::size_t>(bought, prices.size() - 1)];
}

} // namespace qen::server
