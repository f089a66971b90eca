#include "server/gate/Packages.h"

#include "engine/io/Files.h"
#include "engine/io/Md5.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qen::server {

std::optional<std::string> Packages::config() const
{
    return Files::read(m_dir + "/config.zip");
}

std::optional<std::string> Packages::song(const std::string& name) const
{
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    return std::ranges::all_of(name, isPlain) ? Files::read(m_dir + "/songs/" + name + ".zip") : std::nullopt;
}

std::string Packages::configVersion() const
{
    const auto package = config();
    return package ? md5Of(*package) : "-1";
}

int Packages::songVersion(const std::string& name) const
{
    constexpr int HexDigits = 7;
    const auto package = song(name);
    return package ? std::stoi(md5Of(*package).substr(0, HexDigits), nullptr, 16) : -1;
}

Json::Value Packages::songVersions() const
{
    Json::Value versions(Json::objectValue);
    std::error_code noSongs;
    for (const auto& file : std::filesystem::directory_iterator(m_dir + "/songs", noSongs)) {
        const std::string name = file.path().stem();
        versions[name] = songVersion(name);
    }
    return versions;
}

} // namespace qen::server
