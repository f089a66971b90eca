// The command line that the game and the driver have in common.
#pragma once

#include "engine/render/Geometry.h"
#include "server/Options.h"

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace qen {

struct LaunchOptions {
    /// Empty to run the sandbox server inside the game.
    std::string server;
    std::string dataDir;
    /// Of the screen; without one the program chooses.
    std::optional<Size> size;
    server::Profile profile = server::Profile::New;
    /// Decides a new device's id and the sandbox's luck.
    std::uint64_t seed = 0;

    /// Adds --server, --data, --size and --profile, which write to this object.
    void declare(CLI::App& commandLine);
};

} // namespace qen
