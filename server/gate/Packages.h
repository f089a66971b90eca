// The downloads: the configuration package and the song and chart packages. Versions come from a package's
// MD5: the whole of it for the configuration, and for songs a number, as the song list compares them.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>

namespace qen::server {

class Packages {
public:
    explicit Packages(std::string servedDir) : m_dir(std::move(servedDir)) {}

    /// The configuration package, unpacked.
    std::string tablesDir() const { return m_dir + "/config/"; }

    std::optional<std::string> config() const;
    /// Empty for a name that is anything but letters, digits, '_' and '-'.
    std::optional<std::string> song(const std::string& name) const;

    /// -1 when there is no such package.
    std::string configVersion() const;
    int songVersion(const std::string& name) const;
    /// The version of every song and chart package, by its name.
    Json::Value songVersions() const;

private:
    std::string m_dir;
};

} // namespace qen::server
