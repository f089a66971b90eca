// qen: the game in a window.
#include "desktop/sdl/DesktopApp.h"
#include "desktop/standalone/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

namespace {

std::string usualDataDir()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return fmt::format("{}/qen", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/qen", home ? home : ".");
}

std::uint64_t freshSeed()
{
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

} // namespace

int main(int argc, char** argv)
{
    qen::LaunchOptions options{.dataDir = usualDataDir(), .seed = freshSeed()};
    CLI::App commandLine("QEN, a rhythm role-playing game. Click to tap; in battle D, F, J and K play the lanes.");
    options.declare(commandLine);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        qen::DesktopApp(options).run();
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "qen: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
