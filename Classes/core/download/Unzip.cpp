#include "core/download/Unzip.h"

#include "core/download/InstalledPackages.h"
#include "core/platform/Host.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/Settings.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace qen {
namespace {

namespace fs = std::filesystem;

using Zip = std::unique_ptr<void, decltype(&unzClose)>;

constexpr std::size_t LongestName = 512;
constexpr std::size_t ChunkSize = 8192;
constexpr std::string_view DraftEnding = DownloaderFile::DraftEnding;

/// Unpackings take turns, so that none sweeps away the drafts of another, or counts what another brings.
std::mutex& unpackingTurn()
{
    static std::mutex turn;
    return turn;
}

std::string lowerCase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

struct Entry {
    std::string name;
    std::uint64_t size = 0;
};

/// The entry that the zip stands at, as its central directory describes it.
std::optional<Entry> describe(unzFile zip)
{
    std::array<char, LongestName + 1> name{};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), LongestName, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > LongestName)
        return std::nullopt;
    return Entry{name.data(), info.uncompressed_size};
}

/// Reads the whole directory before anything is written, so that a package over a limit leaves nothing behind.
std::optional<std::vector<Entry>> listEntries(unzFile zip, std::string_view kind, const PackageLimits& limits)
{
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK || global.number_entry > limits.entries)
        return std::nullopt;
    std::vector<Entry> entries;
    std::uint64_t total = 0;
    for (int status = unzGoToFirstFile(zip); status != UNZ_END_OF_LIST_OF_FILE; status = unzGoToNextFile(zip)) {
        auto entry = status == UNZ_OK ? describe(zip) : std::nullopt;
        if (!entry || entries.size() == limits.entries || !mayUnpack(entry->name, kind) ||
            entry->size > limits.entryBytes || (total += entry->size) > limits.totalBytes)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

/// The package may neither replace what another installed package carries, nor the copy of what comes with the game
/// (a song that is played from there), nor take the folder over its bound.
bool fitsBeside(const std::vector<Entry>& entries, const std::string& directory, const std::string& name,
                const PackageLimits& limits)
{
    std::set<std::string> own;
    std::uint64_t total = 0;
    for (const Entry& entry : entries) {
        if (Files::exists(Files::resourcePath(entry.name)))
            return false;
        own.insert(entry.name);
        total += entry.size;
    }
    for (const auto& [file, carried] : InstalledPackages::carriers(directory)) {
        if (carried.package == name)
            continue;
        if (own.contains(file))
            return false;
        total += carried.size;
    }
    return total <= limits.folderBytes;
}

/// Copies the current entry into a file, no longer than the directory said, and gives its digest. Closing the entry
/// checks its checksum.
std::optional<std::string> extractTo(unzFile zip, const std::string& path, std::uint64_t size)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return std::nullopt;
    std::ofstream file(path, std::ios::binary);
    std::array<char, ChunkSize> chunk;
    Md5 digest;
    std::uint64_t written = 0;
    int read = 0;
    while (file && written <= size && (read = unzReadCurrentFile(zip, chunk.data(), chunk.size())) > 0) {
        file.write(chunk.data(), read);
        digest.add({chunk.data(), static_cast<std::size_t>(read)});
        written += static_cast<std::uint64_t>(read);
    }
    file.close();
    const bool whole = unzCloseCurrentFile(zip) == UNZ_OK && read == 0 && written == size && file;
    return whole ? std::optional(digest.digest()) : std::nullopt;
}

/// Every file goes to a draft beside its place first; only when all have arrived do they replace the old ones.
class Unpacking {
public:
    explicit Unpacking(std::string directory) : m_directory(std::move(directory)) {}

    Unpacking(const Unpacking&) = delete;
    Unpacking& operator=(const Unpacking&) = delete;

    ~Unpacking()
    {
        std::error_code ignored;
        for (const std::string& path : m_drafts)
            fs::remove(path + std::string(DraftEnding), ignored);
    }

    bool draft(unzFile zip, const Entry& entry)
    {
        const std::string path = m_directory + entry.name;
        if (std::ranges::find(m_drafts, path) == m_drafts.end())
            m_drafts.push_back(path);
        const auto digest = extractTo(zip, path + std::string(DraftEnding), entry.size);
        if (digest)
            m_brought[entry.name] = {entry.name, entry.size, *digest};
        return digest.has_value();
    }

    InstalledPackages::Record brought() const
    {
        InstalledPackages::Record record;
        for (const auto& [name, file] : m_brought)
            record.push_back(file);
        return record;
    }

    bool install()
    {
        // A folder where a file is to go would stop the renames midway. The sweep removed those that it knows of.
        const auto isFolder = [](const std::string& path) {
            std::error_code ignored;
            return fs::is_directory(path, ignored);
        };
        if (std::ranges::any_of(m_drafts, isFolder))
            return false;
        std::error_code error;
        while (!m_drafts.empty() && !error) {
            fs::rename(m_drafts.back() + std::string(DraftEnding), m_drafts.back(), error);
            if (!error)
                m_drafts.pop_back();
        }
        return !error;
    }

private:
    std::string m_directory;
    std::vector<std::string> m_drafts;
    std::map<std::string, InstalledPackages::File> m_brought;
};

} // namespace

bool staysInside(const std::string& name)
{
    const fs::path path(name);
    return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

bool isClientFile(const std::string& name)
{
    const std::string lower = lowerCase(name);
    return lower == Host::DeviceIdFile || lower == Settings::FileName || lower == DownloaderFile::Download ||
           lower.ends_with(DownloaderFile::VersionEnding) || lower.ends_with(DownloaderFile::RecordEnding);
}

bool mayUnpack(const std::string& name, std::string_view kind)
{
    // A zip separates folders with '/'; a name with '\\' in it is damaged, and elsewhere it would climb. Nothing of
    // the game is ever read from a folder of the writable directory, and a folder may stand where a file must go.
    return staysInside(name) && name.find_first_of("/\\") == name.npos && !isClientFile(name) && name.ends_with(kind);
}

bool unzip(const std::string& zipPath, const std::string& directory, const std::string& name, std::string_view kind,
           const PackageLimits& limits)
{
    const std::scoped_lock turn(unpackingTurn());
    InstalledPackages::sweep(directory);
    const Zip zip(unzOpen64(zipPath.c_str()), unzClose);
    const auto entries = zip ? listEntries(zip.get(), kind, limits) : std::nullopt;
    if (!entries || !staysInside(name) || !fitsBeside(*entries, directory, name, limits))
        return false;

    Unpacking unpacking(directory);
    int status = unzGoToFirstFile(zip.get());
    for (const Entry& entry : *entries) {
        if (status != UNZ_OK || !unpacking.draft(zip.get(), entry))
            return false;
        status = unzGoToNextFile(zip.get());
    }
    // Once the files are in place, the old record no longer says what the package brought; a kill between the two
    // leaves a package that is not intact, and so is fetched again.
    if (status != UNZ_END_OF_LIST_OF_FILE || !unpacking.install() ||
        !InstalledPackages::writeRecord(directory, name, unpacking.brought()))
        return false;
    InstalledPackages::sweep(directory);
    return true;
}

} // namespace qen
