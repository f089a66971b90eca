// The downloads: the configuration package and the song and chart packages. A package's version is its MD5.
#pragma once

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

    /// "-1" when there is no such package.
    std::string configVersion() const;
    std::string songVersion(const std::string& name) const;

private:
    std::string m_dir;
};

} // namespace qen::server
