// The log: one line at a time, from any thread, to standard error or to wherever the host sends it.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace qen::Log {

enum class Level {
    Info,
    Warning,
    MissingAsset,
};

using Sink = std::function<void(Level, std::string_view line)>;

/// Replaces where lines go; an empty sink restores standard error.
void setSink(Sink sink);
/// Writes the text as one line, escaped as Utf8::escaped() does.
void write(Level level, std::string_view text);

template <typename... Args>
void info(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void warning(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Reports a picture, sound, layout, widget, movement or text that is absent or damaged. The game goes on without it.
void missing(std::string_view kind, std::string_view name);

} // namespace qen::Log
