// One run of a script, through every start of the game that it takes.
#pragma once

#include "desktop/standalone/LaunchOptions.h"

#include <string>

namespace qen::drive {

struct RunOptions {
    std::string script;
    /// Without a data directory the run gets a temporary one.
    LaunchOptions launch;
    bool verbose = false;
};

/// False when a step failed, which is then explained on standard error.
bool run(RunOptions options);

} // namespace qen::drive
