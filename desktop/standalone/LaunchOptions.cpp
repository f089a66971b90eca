/*
 * Binds the shared command-line options to the fields of one LaunchOptions. Its lambdas keep a
 * pointer to that object, so it must stay in place until parsing is over.
 */
#include "desktop/standalone/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

namespace qen {

void LaunchOptions::declare(CLI::App& commandLine)
{
    const auto setSize = [this](const std::string& text) {
        constexpr int Smallest = 64;
        constexpr int Largest = 8192;
        int width = 0;
        int height = 0;
        char rest = 0;
        // Exactly two conversions means that nothing follows the height: "640x960" gives 2, "640x"
        // gives 1 and "640x960p" gives 3. Five characters a number keep the values within an int.
        if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < Smallest ||
            std::max(width, height) > Largest)
            throw CLI::ValidationError("--size", "expected a size such as 640x960");
        size = {static_cast<float>(width), static_cast<float>(height)};
    };
    const auto setProfile = [this](const std::string& name) { profile = server::ProfileNames.at(name); };

    commandLine.add_option("--server", server, "Play on this server instead of the built-in sandbox")
        ->envname("QEN_SERVER")
        ->type_name("URL");
    commandLine.add_option("--data", dataDir, "Where progress, downloads and settings are kept")->type_name("DIR");
    commandLine.add_option_function<std::string>("--size", setSize, "Size of the screen")->type_name("WxH");
    // The check refuses unknown names before setProfile runs, so its at() finds the key.
    commandLine.add_option_function<std::string>("--profile", setProfile, "What the sandbox gives an unknown device")
        ->check(CLI::IsMember(server::ProfileNames));
}

} // namespace qen
