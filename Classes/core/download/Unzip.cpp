#include "core/download/Unzip.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

namespace qen {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LongestName = 512;
constexpr std::size_t ChunkSize = 8192;

/// Copies the current entry into a file. Closing the entry is what checks its checksum.
bool extractTo(unzFile zip, const std::string& path)
{
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    std::ofstream file(path, std::ios::binary);
    std::array<char, ChunkSize> chunk;
    int size = 0;
    while (file && (size = unzReadCurrentFile(zip, chunk.data(), chunk.size())) > 0)
        file.write(chunk.data(), size);
    file.close();
    return unzCloseCurrentFile(zip) == UNZ_OK && size == 0 && file;
}

bool unpackEntry(unzFile zip, const std::string& directory)
{
    std::array<char, LongestName + 1> name{};
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), LongestName, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > LongestName || !staysInside(name.data()))
        return false;

    const std::string path = directory + name.data();
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error || path.ends_with('/'))
        return !error;

    const std::string draft = path + ".new";
    if (extractTo(zip, draft)) {
        fs::rename(draft, path, error);
        if (!error)
            return true;
    }
    fs::remove(draft, error);
    return false;
}

} // namespace

bool staysInside(const std::string& name)
{
    const fs::path path(name);
    return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

bool unzip(const std::string& zipPath, const std::string& directory)
{
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(zipPath.c_str()), unzClose);
    if (!zip)
        return false;
    int status = unzGoToFirstFile(zip.get());
    while (status == UNZ_OK && unpackEntry(zip.get(), directory))
        status = unzGoToNextFile(zip.get());
    return status == UNZ_END_OF_LIST_OF_FILE;
}

} // namespace qen
