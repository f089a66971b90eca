// Moments at which a kill must harm nothing that is stored: halfway through a file's draft, before it replaces the
// file, in the middle of a database's transaction. The driver may arm one, and the game then dies there on purpose.
#pragma once

#include <string>
#include <string_view>

namespace qen::KillPoints {

/// Does nothing unless this is the moment that was armed, and it has come as often as asked.
void reach(std::string_view moment);
/// The next `count`th time that `moment` is reached, the process is killed with SIGKILL. Armed before the threads
/// that reach it begin.
void arm(std::string moment, int count = 1);

} // namespace qen::KillPoints
