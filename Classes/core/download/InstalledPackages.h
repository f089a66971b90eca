// What each installed package brought, recorded when it was unpacked: so that a file that was damaged or lost since is
// noticed and its package fetched again, and so that what no installed package carries any more can go.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qen::InstalledPackages {

struct File {
    std::string name;
    std::uint64_t size = 0;
    std::string digest; ///< MD5, as md5Of gives it.
};
using Record = std::vector<File>;

/// The record of the package `name` in `directory` (which ends in '/'), kept there as NAME.files; nothing when it is
/// missing or damaged, for then nothing is known of what the package brought.
std::optional<Record> recordOf(const std::string& directory, const std::string& name);
bool writeRecord(const std::string& directory, const std::string& name, const Record& record);

enum class Check {
    Sizes,   ///< Quick: every file is there, and as large as it came.
    Digests, ///< Also reads every file, and compares its digest.
};
/// Whether the package is installed and everything that it brought is still as it came.
bool isIntact(const std::string& directory, const std::string& name, Check check = Check::Digests);

struct Carried {
    std::string package;
    std::uint64_t size = 0;
};
/// Every file that an installed package carries, and the package that carries it.
std::map<std::string, Carried> carriers(const std::string& directory);

/// Removes from `directory` the files of the packages' kinds that no installed package carries any more (and the
/// songs that come with the game aside), drafts that an unpacking left behind when it was killed, and folders named
/// like a file that the game or a package writes, which would stop it being written. Nothing else in the folder is
/// touched. Call it while nothing is being unpacked there.
void sweep(const std::string& directory);

} // namespace qen::InstalledPackages
