// Fills printf-style texts that came from outside, such as the downloaded tables. A text whose placeholders do not
// fit the arguments (wrong type, too many, "%n", an absurd width) comes back unformatted.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace qen {

/// A number, or a text that must outlive the argument.
struct FormatArg {
    FormatArg(std::signed_integral auto number) : value(std::int64_t{number}) {}
    FormatArg(std::unsigned_integral auto number) : value(std::uint64_t{number}) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(std::string_view text) : value(text) {}

    std::variant<std::int64_t, std::uint64_t, double, std::string_view> value;
};

/// For a list of arguments that is only known at run time.
std::string vformatText(std::string_view pattern, std::span<const FormatArg> args);

/// Arguments beyond the last placeholder are ignored.
template <typename... Args>
std::string formatText(std::string_view pattern, const Args&... args)
{
    return vformatText(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

} // namespace qen
