// qen-drive: plays the whole game from a script, without a display. See docs/driver.md.
#include "tools/drive/Run.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

/// What a first line such as "# options: --profile veteran" asks for.
std::string optionsIn(const std::string& script)
{
    constexpr std::string_view Mark = "# options:";
    std::string line;
    if (std::filesystem::is_regular_file(script))
        std::getline(std::ifstream(script), line);
    return line.starts_with(Mark) ? line.substr(Mark.size()) : "";
}

} // namespace

int main(int argc, char** argv)
{
    qen::drive::RunOptions options;
    CLI::App commandLine("Plays QEN from a script, without a display. The steps are listed in docs/driver.md.");
    auto* script = commandLine.add_option("script", options.script, "The script; - for standard input")->required();
    options.launch.declare(commandLine);
    commandLine.add_option("--seed", options.launch.seed, "The same seed gives the same run");
    commandLine.add_flag("-v,--verbose", options.verbose, "Show every step and the game's log");
    commandLine.add_option("--shots", options.shotsDir, "A folder for a picture of every screen that is viewed")
        ->check(CLI::ExistingDirectory);
    commandLine.add_flag("--lint", options.lintsViews,
                         "Check at every view and follow that the screen's texts can be read");
    commandLine.add_option("--fault", options.fault, "SERVICE KIND: spoil one call and check what follows")
        ->expected(2)
        ->allow_extra_args(false);
    commandLine.add_option("--press", options.press, "With --fault: the answer to its dialog")
        ->check(CLI::IsMember({"retry", "ok", "cancel"}));
    commandLine.add_flag("--services", options.listsServices, "List the services that the script calls");
    commandLine.add_option("--kill-at", options.killAt,
                           "A moment at which the game kills itself: draft:FILE, rename:FILE, commit or copy");
    commandLine.add_option("--kill-count", options.killAtCount, "The how manieth time that moment comes; 1 by default")
        ->check(CLI::PositiveNumber);

    try {
        commandLine.parse(argc, argv);
        script->required(false);
        commandLine.parse(optionsIn(options.script));
        // Once more, because the command line overrides the script.
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return commandLine.exit(error);
    }
    return qen::drive::run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
