// Finds where the client's copy of the player's state has drifted from the server's.
#pragma once

#include "data/player/DataManager.h"
#include "engine/io/Json.h"

#include <string>
#include <vector>

namespace qen::drive {

/// A text as it stands, anything else as JSON: the protocol sends one and the same code as 7 and as "7".
std::string plainText(JsonView value);

/// One line for each difference, beginning with its path. The client may keep members of its own in an object, and
/// may leave out those that are 0 or empty; entries with an "id" or a "code" may come in any order.
std::vector<std::string> differences(JsonView client, JsonView server, const std::string& path);
/// The same for every section that the server fills.
std::vector<std::string> differences(const DataManager& client, const DataManager& server);

/// Asks behind the game's back: no overlay, no dialog, and nothing for Retry to remember.
DataManager stateOnServer();

} // namespace qen::drive
