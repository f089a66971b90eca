// The downloads: the configuration package and the song and chart packages. Versions come from a package's
// MD5: the whole of it for the configuration, and for songs a number, as the song list compares them. Anyone may ask
// for versions, so a package is digested once, and again only when its file has changed.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <mutex>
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
    struct Digest {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        std::string md5;
    };

    /// Empty when there is no such file.
    std::optional<std::string> packageMd5(const std::string& path) const;

    std::string m_dir;
    mutable std::mutex m_lock; ///< Guards the digests, which any worker may ask for.
    mutable std::map<std::string, Digest> m_digests;
};

} // namespace qen::server
