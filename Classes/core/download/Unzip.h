// Unpacks a downloaded zip file without letting it write outside its directory, over the client's own files, or
// more than a package ever needs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qen {

/// The kinds of file that packages carry, by their ending. A package carries one kind.
namespace FileKind {
constexpr std::string_view Table = ".csv";
constexpr std::string_view Song = ".ogg";
constexpr std::string_view Chart = ".notes";
} // namespace FileKind

/// The files that the downloader keeps beside what packages bring: NAME.ast holds a package's version.
namespace DownloaderFile {
constexpr std::string_view VersionEnding = ".ast";
constexpr std::string_view Download = "download.tmp.zip";
} // namespace DownloaderFile

/// What a package may hold. The largest real one, a song of under 2 MB in a single entry, and the configuration, 58
/// tables of 150 KB in all, stay far below; a zip bomb does not.
struct PackageLimits {
    std::uint64_t entries = 1000;
    std::uint64_t entryBytes = 64ULL << 20U;
    std::uint64_t totalBytes = 128ULL << 20U;
};

/// Whether a name that came from outside stays within the directory it is appended to.
bool staysInside(const std::string& name);

/// Whether a package may write an entry of that name: it stays inside, separates folders with '/' only, names none of
/// the files that the client keeps beside the packages (its device id, settings, versions, the download itself), and
/// is a file of `kind` or a folder.
bool mayUnpack(const std::string& name, std::string_view kind);

/// `directory` ends in '/'. Unpacks all or nothing: false, with no file replaced, when an entry is damaged, may not be
/// unpacked, is over a limit or cannot be written. Folders that it needed may stay.
bool unzip(const std::string& zipPath, const std::string& directory, std::string_view kind,
           const PackageLimits& limits = {});

} // namespace qen
