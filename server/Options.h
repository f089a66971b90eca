// How a sandbox server is set up.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace qen::server {

/// The sandbox listens here and nowhere else.
constexpr const char* Loopback = "127.0.0.1";

/// What an account finds in an area that it enters for the first time.
enum class Profile {
    New,     ///< no hero
    Veteran, ///< a hero of level 40 who gives every screen something to show
};

/// The profiles by their names on the command line.
inline const std::map<std::string, Profile> ProfileNames = {{"new", Profile::New}, {"veteran", Profile::Veteran}};

struct Options {
    /// Where the database is kept; created when absent.
    std::string dataDir;
    /// 0 takes any free port.
    int port = 0;
    Profile profile = Profile::New;
    /// Drops, draws and every other chance follow from this and from the requests so far.
    std::uint64_t seed = 0;
    /// Holds config.zip, config/ and songs/; empty for "served/" beside the program.
    std::string servedDir;
};

} // namespace qen::server
