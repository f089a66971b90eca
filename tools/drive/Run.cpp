#include "tools/drive/Run.h"

#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>

namespace qen::drive {
namespace {

bool isRestart(const Step& step)
{
    return step.line() == "restart";
}

void report(const Step& step, const Failure& failure)
{
    fmt::print(stderr, "{}: {}\n    {}\n", step.place(), step.line(), failure.what());
}

bool isValid(const Step& step)
{
    try {
        if (!isRestart(step))
            validate(step);
        return true;
    } catch (const Failure& failure) {
        report(step, failure);
        return false;
    }
}

bool play(std::span<const Step> steps, const RunOptions& options)
{
    constexpr int LogLinesShown = 15;
    Driver driver(options.launch);
    if (options.verbose)
        driver.log().echo();

    for (const Step& step : steps) {
        if (options.verbose)
            fmt::print(stderr, "> {}\n", step.line());
        try {
            if (&step == steps.data())
                driver.frame();
            perform(driver, step);
            std::fflush(stdout);
        } catch (const Failure& failure) {
            fmt::print(stderr, "The log ends:\n{}\nOn stage:\n{}\n", driver.log().lastLines(LogLinesShown),
                       Stage::describe());
            report(step, failure);
            return false;
        }
    }
    return true;
}

/// The game's singletons live as long as their process, so a start that another is to follow gets a process of its
/// own. This one has not touched the game yet.
bool playInChild(std::span<const Step> steps, const RunOptions& options)
{
    const pid_t child = fork();
    if (child == 0)
        std::exit(play(steps, options) ? EXIT_SUCCESS : EXIT_FAILURE);

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || WIFSIGNALED(status))
        throw Failure("the game crashed before a restart");
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

bool playAll(std::span<const Step> steps, const RunOptions& options)
{
    const auto restart = std::ranges::find_if(steps, isRestart);
    if (restart == steps.end())
        return play(steps, options);
    return playInChild({steps.begin(), restart}, options) && playAll({restart + 1, steps.end()}, options);
}

bool playScript(const RunOptions& options)
{
    try {
        const std::vector<Step> steps = loadScript(options.script);
        return std::ranges::all_of(steps, isValid) && playAll(steps, options);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "qen-drive: {}\n", error.what());
        return false;
    }
}

} // namespace

bool run(RunOptions options)
{
    std::string& dataDir = options.launch.dataDir;
    if (!dataDir.empty())
        return playScript(options);

    dataDir = std::filesystem::temp_directory_path() / "qen-drive-XXXXXX";
    const bool passed = mkdtemp(dataDir.data()) && playScript(options);
    std::filesystem::remove_all(dataDir);
    return passed;
}

} // namespace qen::drive
