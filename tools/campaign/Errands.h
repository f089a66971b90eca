// What a player does between the stages. Each errand starts on the home screen and shows that it has worked.
#pragma once

#include <string>
#include <vector>

namespace qen::campaign {

using Steps = std::vector<std::string>;

struct Errand {
    std::string name;
    /// The hero level from which it is tried, after every stage until it has worked once.
    int level = 0;
    Steps steps;
};

/// One for each feature of the game.
const std::vector<Errand>& errands();

} // namespace qen::campaign
