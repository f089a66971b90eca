// Zip packages, made in memory.
#pragma once

#include <map>
#include <string>

namespace qen::bake {

/// Packs files, given as name and content. The same files always give the same bytes, so that a package's hash can
/// serve as its version.
std::string zip(const std::map<std::string, std::string>& files);

} // namespace qen::bake
