#include "engine/io/Files.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <fstream>

namespace qen::Files {
namespace {

namespace fs = std::filesystem;

std::string withSlash(std::string_view directory)
{
    return std::string(directory) + (directory.ends_with('/') ? "" : "/");
}

/// The file this code was loaded from: the game's library under a Java host, else the program itself.
fs::path ownBinary()
{
    static const char marker = 0;
    Dl_info info{};
    link_map* map = nullptr;
    const bool inLibrary = dladdr1(&marker, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) && *map->l_name;
    std::error_code error;
    return fs::canonical(inLibrary ? map->l_name : "/proc/self/exe", error);
}

std::string& resourceDirectory()
{
    static std::string directory = installDir() + "assets/";
    return directory;
}

std::string writableDirectory = "./";

} // namespace

const std::string& installDir()
{
    static const std::string directory = withSlash(ownBinary().parent_path().parent_path().string());
    return directory;
}

const std::string& resourceDir()
{
    return resourceDirectory();
}

void setResourceDir(std::string_view directory)
{
    resourceDirectory() = withSlash(directory);
}

std::string resourcePath(std::string_view name)
{
    return resourceDir() + std::string(name);
}

const std::string& writableDir()
{
    return writableDirectory;
}

void setWritableDir(std::string_view directory)
{
    writableDirectory = withSlash(directory);
    std::error_code error;
    fs::create_directories(writableDirectory, error);
}

std::string writablePath(std::string_view name)
{
    return writableDirectory + std::string(name);
}

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> read(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

bool write(const std::string& path, std::string_view content)
{
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(content.data(), std::ssize(content));
    file.close();

    std::error_code error;
    if (file)
        fs::rename(draft, path, error);
    if (file && !error)
        return true;
    fs::remove(draft, error);
    return false;
}

} // namespace qen::Files
