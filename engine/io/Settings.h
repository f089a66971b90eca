// The player's local settings: a few keys and values in the writable directory, saved at every change.
#pragma once

#include <string>
#include <string_view>

namespace qen::Settings {

/// In the writable directory.
constexpr std::string_view FileName = "settings.json";

int getInt(std::string_view key, int fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});
void setInt(std::string_view key, int value);
void setString(std::string_view key, std::string_view value);

} // namespace qen::Settings
