#include "engine/io/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace qen {
namespace {

constexpr int LargestWidth = 255;

/// Whether a width or precision could make the result huge: a large number, or a '*' that takes it from an argument.
bool hasAbsurdWidth(std::string_view pattern)
{
    constexpr std::string_view Modifiers = "-+ #.$";
    bool inPlaceholder = false;
    int number = 0;
    for (const char c : pattern) {
        const bool digit = c >= '0' && c <= '9';
        number = inPlaceholder && digit ? number * 10 + (c - '0') : 0;
        if (number > LargestWidth || (inPlaceholder && c == '*'))
            return true;
        inPlaceholder = inPlaceholder ? digit || Modifiers.find(c) != Modifiers.npos : c == '%';
    }
    return false;
}

} // namespace

std::string vformatText(std::string_view pattern, std::span<const FormatArg> args)
{
    if (hasAbsurdWidth(pattern))
        return std::string(pattern);

    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArg& arg : args)
        std::visit([&](auto value) { store.push_back(value); }, arg.value);
    try {
        return fmt::vsprintf(pattern, fmt::printf_args(store));
    } catch (const fmt::format_error&) {
        return std::string(pattern);
    }
}

} // namespace qen
