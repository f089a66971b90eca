// Unpacks a downloaded zip file without letting it write outside its directory.
#pragma once

#include <string>

namespace qen {

/// Whether a name that came from outside stays within the directory it is appended to.
bool staysInside(const std::string& name);

/// `directory` ends in '/'. Stops with false at the first entry that is damaged, leads outside or cannot be written;
/// a file that such an entry would have replaced keeps its old content.
bool unzip(const std::string& zipPath, const std::string& directory);

} // namespace qen
