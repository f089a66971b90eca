// Where the packaged resources and the writable directory are, and whole-file reading and writing.
#pragma once

#include <cstdint>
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

/// Where downloads and settings are kept. Ends in '/'. Setting it creates it, and makes it and all that it holds the
/// player's alone: the device's id in there is the whole of the account's credential.
const std::string& writableDir();
void setWritableDir(std::string_view directory);
std::string writablePath(std::string_view name);

/// Creates a folder and those above it, or takes one that is there, as the player's alone (0700). False when it cannot.
bool makePrivateDirectory(const std::string& path);

bool exists(const std::string& path);
std::optional<std::string> read(const std::string& path);
/// Writes a sibling file that only the player may read (0600), puts it on the disk and renames it, so that a kill or a
/// power cut leaves the old content or the new, never a mixture. A failure leaves the old content as it was.
bool write(const std::string& path, std::string_view content);

/// Why the last write() on this thread failed.
enum class WriteFailure { None, DiskFull, Other };
WriteFailure lastWriteFailure();
/// What the player may still write on the disk that holds `path`; the largest number when that cannot be told.
std::uint64_t freeBytes(const std::string& path);
/// Whether an error number says that the disk, or the player's share of it, is full.
bool isDiskFull(int errorNumber);

} // namespace qen::Files
