// Where the packaged resources and the writable directory are, and whole-file reading and writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qen::Files {

/// The baked output beside the running program or library: the parent of its bin/ or lib/, ending in '/'.
const std::string& installDir();

/// The packaged resources; "assets/" under installDir() unless the host says otherwise. Ends in '/'.
const std::string& resourceDir();
void setResourceDir(std::string_view directory);
std::string resourcePath(std::string_view name);

/// Where downloads and settings are kept. Ends in '/'; setting it creates it.
const std::string& writableDir();
void setWritableDir(std::string_view directory);
std::string writablePath(std::string_view name);

bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);
/// Writes a sibling file and renames it, so that a kill leaves the old content or the new, never a mixture.
bool write(const std::string& path, std::string_view content);

} // namespace qen::Files
