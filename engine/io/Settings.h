// The player's local settings: a few keys and values in the writable directory, saved at every change.
#pragma once

#include "engine/io/Json.h"

#include <string>
#include <string_view>

namespace qen::Settings {

/// In the writable directory.
constexpr std::string_view FileName = "settings.json";

int getInt(std::string_view key, int fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});
void setInt(std::string_view key, int value);
void setString(std::string_view key, std::string_view value);
/// A list or record of the game's own; null when absent.
Json::Value getValue(std::string_view key);
void setValue(std::string_view key, const Json::Value& value);

} // namespace qen::Settings
