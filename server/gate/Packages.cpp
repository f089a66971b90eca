/*
 * Reads packages from the served directory and derives their versions from MD5 digests. The
 * digests are cached by path together with the file's size and time of writing, and a mismatch in
 * either leads to a new digest.
 */
#include "server/gate/Packages.h"

#include "engine/io/Files.h"
#include "engine/io/Md5.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qen::server {
namespace {

bool isPlainName(const std::string& name)
{
    // Without dots and slashes a name cannot lead out of the songs directory. The character is
    // taken as unsigned because isalnum is undefined for negative values.
    return std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

} // namespace

std::optional<std::string> Packages::config() const
{
    return Files::read(m_dir + "/config.zip");
}

std::optional<std::string> Packages::song(const std::string& name) const
{
    return isPlainName(name) ? Files::read(m_dir + "/songs/" + name + ".zip") : std::nullopt;
}

std::string Packages::configVersion() const
{
    return packageMd5(m_dir + "/config.zip").value_or("-1");
}

int Packages::songVersion(const std::string& name) const
{
    // Seven digits reach at most 268435455, which fits an int, while eight could make stoi throw.
    // A digest that begins "0123abc" gives 1194684.
    constexpr int HexDigits = 7;
    const auto digest = isPlainName(name) ? packageMd5(m_dir + "/songs/" + name + ".zip") : std::nullopt;
    return digest ? std::stoi(digest->substr(0, HexDigits), nullptr, 16) : -1;
}

std::optional<std::string> Packages::packageMd5(const std::string& path) const
{
    std::error_code sizeless;
    std::error_code timeless;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeless);
    const auto written = std::filesystem::last_write_time(path, timeless);
    if (sizeless || timeless)
        return std::nullopt;
    {
        // Released before the file is read, so a large package does not hold up other callers. Two
        // of them may digest the same file at once, and the later result stays.
        const std::scoped_lock lock(m_lock);
        const auto known = m_digests.find(path);
        if (known != m_digests.end() && known->second.size == size && known->second.written == written)
            return known->second.md5;
    }
    const auto package = Files::read(path);
    if (!package)
        return std::nullopt;
    // Taken before the file was read: should it change meanwhile, it is digested again next time.
    const Digest digest{size, written, md5Of(*package)};
    const std::scoped_lock lock(m_lock);
    return (m_digests[path] = digest).md5;
}

Json::Value Packages::songVersions() const
{
    Json::Value versions(Json::objectValue);
    std::error_code noSongs;
    // With the error code, a missing directory gives an empty list instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(m_dir + "/songs", noSongs)) {
        const std::string name = file.path().stem();
        versions[name] = songVersion(name);
    }
    return versions;
}

} // namespace qen::server
