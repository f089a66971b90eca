// Downloaded packages: whatever their entries are called and however large they say they are, nothing appears beside
// the folder they are unpacked into, no folder appears in it, the client's own files in it stay as they were, and no
// more is written than the limits allow (small ones here, so that an input of a few KiB can break them).
#include "core/download/InstalledPackages.h"
#include "core/download/Unzip.h"
#include "tests/fuzz/Fuzzer.h"

#include <filesystem>

namespace qen {

void fuzz(std::string_view input)
{
    namespace fs = std::filesystem;
    constexpr PackageLimits Small{
        .entries = 8, .entryBytes = 16 * 1024, .totalBytes = 32 * 1024, .folderBytes = 32 * 1024};
    constexpr const char* Record = "fuzzed.files";
    const std::string inside = Files::writablePath("inside/");
    fs::create_directories(inside);
    for (const char* own : {"device-id", "config.ast"})
        promise(Files::write(inside + own, own));

    const bool unpacked = unzip(asFile(input), inside, "fuzzed", FileKind::Table, Small);
    std::uintmax_t written = 0;
    for (const auto& entry : fs::recursive_directory_iterator(inside)) {
        const std::string name = entry.path().filename().string();
        promise(entry.is_regular_file());
        if (name == "device-id" || name == "config.ast")
            promise(Files::read(entry.path().string()) == name);
        else if (name == Record)
            promise(unpacked);
        else
            promise(unpacked && name.ends_with(FileKind::Table) && (written += entry.file_size()) <= Small.totalBytes);
    }
    promise(!unpacked || InstalledPackages::isIntact(inside, "fuzzed"));
    fs::remove_all(inside);
    promise(std::distance(fs::directory_iterator(Files::writableDir()), {}) == 1);
}

} // namespace qen
