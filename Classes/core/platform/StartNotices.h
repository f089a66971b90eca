// What the program around the game found wrong with the player's files at start-up, and mended or could not. The
// login screen tells the player, one alert after another, before the login can make anything for the device.
#pragma once

#include <optional>
#include <string>

namespace qen::StartNotices {

struct Notice {
    /// A text key; the text may hold one %s.
    std::string key;
    std::string argument;
};

/// A notice of the same key is told once.
void post(std::string key, std::string argument = {});
/// The oldest that has not been told yet.
std::optional<Notice> next();

} // namespace qen::StartNotices
