// Writing the JSON of replies in one expression.
#pragma once

#include <json/value.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace qen::server {

/// `object({{"cny", price}, {"times", bought}})`
inline Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members = {})
{
    Json::Value result(Json::objectValue);
    for (const auto& [name, value] : members)
        result[name] = value;
    return result;
}

/// An array of what `convert` makes of each element.
template <typename Range, typename Convert = std::identity>
Json::Value arrayOf(Range&& range, Convert convert = {})
{
    Json::Value result(Json::arrayValue);
    for (auto&& element : range)
        result.append(std::invoke(convert, element));
    return result;
}

/// The client reads every table code as a decimal text.
inline Json::Value codeText(int code)
{
    return std::to_string(code);
}

} // namespace qen::server
