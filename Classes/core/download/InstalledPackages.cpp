/*
 * Keeps a JSON record of the files that a package brought, with size and MD5 digest, and uses the
 * records to tell whether a package is still whole and which files belong to none. writeRecord()
 * and recordOf() are the two ends of the format; isIntact() and carriers() build on recordOf(),
 * and sweep() on carriers(). A package's record must be written before sweep() runs, or its files
 * can be deleted as strays. Directories are joined to names by plain concatenation, so they must
 * end in a separator.
 */
#include "core/download/InstalledPackages.h"

#include "core/download/Unzip.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Md5.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

namespace qen::InstalledPackages {
namespace {

namespace fs = std::filesystem;

constexpr std::array PackageKinds{FileKind::Table, FileKind::Song, FileKind::Chart};

std::string inLowerCase(std::string text)
{
    // std::tolower() is undefined for most negative values, hence the unsigned char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool endsInKind(const std::string& name)
{
    return std::ranges::any_of(PackageKinds, [&](std::string_view kind) { return name.ends_with(kind); });
}

std::string recordPath(const std::string& directory, const std::string& name)
{
    return directory + name + std::string(DownloaderFile::RecordEnding);
}

/// A folder of such a name stands where the game, or a package, would write a file. Without case, for the file
/// systems that ignore it.
bool blocksAFile(const std::string& name)
{
    const std::string lower = inLowerCase(name);
    return endsInKind(lower) || lower.ends_with(DownloaderFile::DraftEnding) ||
           lower.ends_with(DownloaderFile::VersionEnding) || lower.ends_with(DownloaderFile::RecordEnding) ||
           isClientFile(lower);
}

/// The songs that come with the game are played from a copy beside the downloaded ones, which no package carries.
bool comesWithTheGame(const std::string& name)
{
    return Files::exists(Files::resourcePath(name));
}

bool isDraftOfAPackage(const std::string& name)
{
    // For a name shorter than the ending the subtraction wraps and substr() returns the whole
    // name; ends_with() then answers false.
    const std::string file = name.substr(0, name.size() - DownloaderFile::DraftEnding.size());
    return name.ends_with(DownloaderFile::DraftEnding) && endsInKind(file) && !comesWithTheGame(file);
}

} // namespace

std::optional<Record> recordOf(const std::string& directory, const std::string& name)
{
    const auto text = staysInside(name) ? Files::read(recordPath(directory, name)) : std::nullopt;
    const auto json = text ? parseJson(*text) : std::nullopt;
    if (!json || !json->isObject())
        return std::nullopt;
    Record record;
    for (const std::string& file : JsonView(*json).keys()) {
        const JsonView entry = JsonView(*json)[file];
        // One malformed entry voids the whole record, so the package counts as not intact instead
        // of passing with a file unchecked.
        if (!entry["size"].isNumber() || !entry["md5"].isString())
            return std::nullopt;
        record.push_back({file, entry["size"].asUInt64(), entry["md5"].asString()});
    }
    return record;
}

bool writeRecord(const std::string& directory, const std::string& name, const Record& record)
{
    Json::Value json(Json::objectValue);
    for (const File& file : record) {
        Json::Value& entry = memberOf(json, file.name);
        entry["size"] = Json::UInt64(file.size);
        entry["md5"] = file.digest;
    }
    return staysInside(name) && Files::write(recordPath(directory, name), toJsonText(json));
}

bool isIntact(const std::string& directory, const std::string& name, Check check)
{
    const auto record = recordOf(directory, name);
    const auto isAsItCame = [&](const File& file) {
        const std::string path = directory + file.name;
        std::error_code error;
        // The cheap tests come first: a missing file or one of another size fails before anything
        // is read. Check::Sizes stops there, so changed content of equal size passes.
        if (!fs::is_regular_file(path, error) || fs::file_size(path, error) != file.size || error)
            return false;
        if (check == Check::Sizes)
            return true;
        const auto content = Files::read(path);
        return content && md5Of(*content) == file.digest;
    };
    // No record means not intact, while a record that lists no files passes.
    return record && std::ranges::all_of(*record, isAsItCame);
}

std::map<std::string, Carried> carriers(const std::string& directory)
{
    std::map<std::string, Carried> carried;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(directory, none)) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(DownloaderFile::RecordEnding))
            continue;
        const std::string package = file.substr(0, file.size() - DownloaderFile::RecordEnding.size());
        // When two records list the same name, the package met first keeps it. An unreadable
        // record adds nothing, which leaves its files uncarried.
        for (const File& carriedFile : recordOf(directory, package).value_or(Record()))
            carried.emplace(carriedFile.name, Carried{package, carriedFile.size});
    }
    return carried;
}

void sweep(const std::string& directory)
{
    const std::map<std::string, Carried> carried = carriers(directory);
    const auto isSuperfluous = [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        std::error_code none;
        // A link to a directory is judged by the rules for files, and remove_all() below deletes
        // the link, not its target. A real directory goes only when its name blocks a file.
        if (entry.is_directory(none) && !entry.is_symlink(none))
            return blocksAFile(name);
        return (endsInKind(name) && !carried.contains(name) && !comesWithTheGame(name)) || isDraftOfAPackage(name);
    };
    std::error_code none;
    std::vector<fs::path> superfluous;
    // Paths are gathered before any is removed, since it is unspecified whether a running iterator
    // sees changes to its directory.
    for (const auto& entry : fs::directory_iterator(directory, none))
        if (isSuperfluous(entry))
            superfluous.push_back(entry.path());
    for (const fs::path& path : superfluous)
        fs::remove_all(path, none);
}

} // namespace qen::InstalledPackages
