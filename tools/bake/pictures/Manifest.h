// A picture folder's manifest, with its defaults, palettes and families spelled out picture by picture.
#pragma once

#include "tools/bake/Job.h"

#include <map>

namespace qen::bake {

struct Manifest {
    /// Other picture folders whose drawings this one borrows.
    std::vector<std::string> uses;
    /// Every member that applies to a picture, by the picture's name.
    std::map<std::string, Json::Value> pictures;
};

Manifest readManifest(const fs::path& file, const Json::Value& sharedPalettes);

/// The texts of a list, or a single text as a list of one.
std::vector<std::string> namesIn(const Json::Value& names);

} // namespace qen::bake
