// The parameters of a request: "key=value" pairs joined by "&", in any order.
#pragma once

#include "server/frame/Id.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qen::server {

/// Every reader refuses with BadRequest when its parameter is absent or malformed.
class Form {
public:
    explicit Form(std::string_view text);

    bool has(std::string_view key) const { return m_values.contains(key); }
    const std::string& text(std::string_view key) const;
    int number(std::string_view key) const;
    /// A number of things: from 1 up to a limit that keeps its product with a price within 64 bits.
    int amount(std::string_view key) const;
    /// "true" or "false".
    bool flag(std::string_view key) const;
    Id id(std::string_view key) const;
    /// Ids joined by commas; none may come twice.
    std::vector<Id> ids(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace qen::server
