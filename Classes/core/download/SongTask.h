// How a song or a chart is downloaded.
#pragma once

#include "core/download/AssetsManagerEx.h"

namespace qen {

/// Fetches the package of that name into the writable directory, unless the installed one is current. It carries a
/// song (FileKind::Song) or a chart (FileKind::Chart).
AssetsManagerEx::DownLoadInfo songTask(const std::string& name, std::string_view kind);

} // namespace qen
