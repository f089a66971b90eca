// Reading content/. Each of these throws a ContentError that names the file.
#pragma once

#include "tools/bake/Job.h"

namespace qen::bake {

/// The files in and below `folder` whose names end in `suffix`, sorted. A folder that does not exist has none.
std::vector<fs::path> listSources(const fs::path& folder, std::string_view suffix = {});

std::string readSource(const fs::path& file);

/// Comments and trailing commas are allowed; a member given twice is not.
Json::Value readJsonSource(const fs::path& file);

} // namespace qen::bake
