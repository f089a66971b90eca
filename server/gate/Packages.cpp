#include "server/gate/Packages.h"

#include "engine/io/Files.h"
#include "server/gate/Digests.h"

#include <algorithm>
#include <cctype>

namespace qen::server {
namespace {

std::string versionOf(const std::optional<std::string>& package)
{
    return package ? md5Of(*package) : "-1";
}

} // namespace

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
    return versionOf(config());
}

std::string Packages::songVersion(const std::string& name) const
{
    return versionOf(song(name));
}

} // namespace qen::server
