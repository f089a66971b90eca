// One run of a script, through every start of the game that it takes.
#pragma once

#include "desktop/standalone/LaunchOptions.h"

#include <string>
#include <vector>

namespace qen::drive {

struct RunOptions {
    std::string script;
    /// Without a data directory the run gets a temporary one.
    LaunchOptions launch;
    bool verbose = false;
    /// Where `view` steps put their pictures.
    std::string shotsDir;
    /// Whether every `view` and `follow` also checks that the screen's texts can be read.
    bool lintsViews = false;
    /// A service and a kind of fault: the script is played until that strikes, and then the aftermath is checked.
    std::vector<std::string> fault;
    /// The answer to the dialog that the fault opens: "retry", "ok" or "cancel"; by default its first button.
    std::string press;
    /// Prints which services the script has called, and which not.
    bool listsServices = false;
    /// A moment of engine/io/KillPoints.h at which the game kills itself, and the how manieth time it is.
    std::string killAt;
    int killAtCount = 1;
};

/// False when a step failed, which is then explained on standard error.
bool run(RunOptions options);

} // namespace qen::drive
