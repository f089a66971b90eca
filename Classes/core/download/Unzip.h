// Unpacks a downloaded zip file without letting it write outside its directory, over the client's own files or those
// of another package, or more than a package ever needs.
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

/// The files that the downloader keeps beside what packages bring: NAME.ast holds a package's version, NAME.files what
/// it brought (InstalledPackages.h). A file is written to a draft of its name with DraftEnding first.
namespace DownloaderFile {
constexpr std::string_view VersionEnding = ".ast";
constexpr std::string_view RecordEnding = ".files";
constexpr std::string_view Download = "download.tmp.zip";
constexpr std::string_view DraftEnding = ".new";
} // namespace DownloaderFile

/// What a package may hold, and all of them together. The largest real one, a song of under 2 MB in a single entry,
/// and the configuration, 58 tables of 150 KB in all, stay far below; a zip bomb does not. All 81 songs and charts
/// and the configuration come to 44 MB unpacked, a sixth of what the folder may hold.
struct PackageLimits {
    std::uint64_t entries = 1000;
    std::uint64_t entryBytes = 64ULL << 20U;
    std::uint64_t totalBytes = 128ULL << 20U;
    /// What all installed packages may bring together.
    std::uint64_t folderBytes = 256ULL << 20U;
};

/// Whether a name that came from outside stays within the directory it is appended to.
bool staysInside(const std::string& name);

/// Whether the client keeps a file of that name beside the packages: its device id, settings, versions and records,
/// the download itself. Without case, for the file systems that ignore it.
bool isClientFile(const std::string& name);

/// Whether a package may write an entry of that name: a file of `kind`, straight in the directory (a package makes no
/// folder), and none of the client's own files.
bool mayUnpack(const std::string& name, std::string_view kind);

/// Unpacks the package `name` into `directory`, which ends in '/', records what it brought (InstalledPackages.h) and
/// removes what no installed package carries any more. All or nothing: false, with nothing replaced and nothing left
/// behind, when an entry is damaged, may not be unpacked, is a file that another installed package carries, is over a
/// limit or cannot be written.
bool unzip(const std::string& zipPath, const std::string& directory, const std::string& name, std::string_view kind,
           const PackageLimits& limits = {});

} // namespace qen
