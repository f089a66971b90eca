#include "tools/drive/Run.h"

#include "engine/io/KillPoints.h"
#include "server/frame/Feature.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"
#include "tools/drive/faults/Aftermath.h"
#include "tools/drive/faults/Hostile.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace qen::drive {
namespace {

bool isRestart(const Step& step)
{
    return step.name() == "restart";
}

/// What a player's disk may do to a file, by the names that `restart FILE KIND` takes.
const std::map<std::string, std::function<void(const std::string& path)>, std::less<>>& damages()
{
    namespace fs = std::filesystem;
    static const std::map<std::string, std::function<void(const std::string&)>, std::less<>> Damages = {
        {"emptied", [](const std::string& path) { fs::resize_file(path, 0); }},
        {"cut", [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
        {"noise",
         [](const std::string& path) {
             std::mt19937 random(static_cast<unsigned>(fs::file_size(path)));
             std::string noise(fs::file_size(path), '\0');
             std::ranges::generate(noise, [&random] { return static_cast<char>(random()); });
             std::ofstream(path, std::ios::binary | std::ios::trunc) << noise;
         }},
        // Nothing stops a program that runs as root from reading a file, but a folder in its place.
        {"unreadable",
         [](const std::string& path) {
             fs::permissions(path, fs::perms::none);
             if (std::ifstream(path).good()) {
                 fs::remove(path);
                 fs::create_directory(path);
             }
         }},
    };
    return Damages;
}

/// The steps "restart" and "restart FILE KIND [FILE KIND...]", which damages files of the data folder meanwhile.
void validateRestart(const Step& step)
{
    if (step.count() % 2 != 0)
        throw Failure("a restart names files and their damage in pairs");
    for (int index = 1; index < step.count(); index += 2)
        if (!damages().contains(step.word(index)))
            throw Failure(fmt::format("no damage called {}", step.word(index)));
}

void damageFiles(const Step& restart, const std::string& dataDir)
{
    for (int index = 0; index < restart.count(); index += 2) {
        const std::string path = dataDir + "/" + restart.word(index);
        if (!std::filesystem::exists(path))
            throw Failure(fmt::format("{}: there is no {} to damage", restart.place(), path));
        damages().find(restart.word(index + 1))->second(path);
    }
}

bool isKill(const Step& step)
{
    return step.name() == "fault" && step.word(1) == "kill";
}

void report(const Step& step, const Failure& failure)
{
    fmt::print(stderr, "{}: {}\n    {}\n", step.place(), step.line(), failure.what());
}

bool isValid(const Step& step)
{
    try {
        if (isRestart(step))
            validateRestart(step);
        else
            validate(step);
        return true;
    } catch (const Failure& failure) {
        report(step, failure);
        return false;
    }
}

/// How one start of the game has ended, and the exit status of its process.
enum Outcome : int { Played = EXIT_SUCCESS, Failed = EXIT_FAILURE, FaultSurvived = 77 };

/// The later calls that a script asks the sweeps to spoil as well, on lines such as "# also spoil: player.getInit#2":
/// those of another place in the game than the first call of their service.
std::vector<std::string> laterCallsIn(const std::string& script)
{
    constexpr std::string_view Mark = "# also spoil:";
    std::vector<std::string> calls;
    std::ifstream file(script);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(Mark))
            for (const std::string& call : splitOutsideQuotes(line.substr(Mark.size()), ' '))
                if (!call.empty())
                    calls.push_back(call);
    return calls;
}

/// False when the script has not made a later call that it names.
bool listServices(const FaultyProxy& proxy, const std::string& script)
{
    for (const std::string& service : proxy.servicesCalled())
        fmt::print("called {}\n", service);
    bool madeAll = true;
    for (const std::string& call : laterCallsIn(script)) {
        const Fault later(call, "null");
        if (proxy.callsOf(later.service) >= later.ordinal) {
            fmt::print("called {}\n", call);
        } else {
            fmt::print(stderr, "The script does not make the call {}.\n", call);
            madeAll = false;
        }
    }
    for (const auto& [name, feature] : server::features())
        for (const auto& [service, answer] : feature.services)
            fmt::print("offered {}\n", service);
    return madeAll;
}

/// Does the work, or checks the aftermath of the fault that strikes meanwhile.
Outcome play(Driver& driver, const std::function<void()>& work, const std::optional<Fault>& fault,
             std::optional<HostileAftermath>& hostile, const std::string& press)
{
    try {
        work();
        return Played;
    } catch (const FaultHasStruck&) {
        if (hostile)
            hostile->struck(driver.proxy());
        checkAftermath(driver, fault.value(), press);
        if (hostile)
            hostile->check(driver.log(), driver.proxy());
        return FaultSurvived;
    }
}

Outcome play(std::span<const Step> steps, const RunOptions& options)
{
    constexpr int LogLinesShown = 15;
    if (!options.killAt.empty())
        KillPoints::arm(options.killAt, options.killAtCount);
    Driver driver(options.launch);
    driver.shotsDir = options.shotsDir;
    driver.lintsViews = options.lintsViews;
    if (options.verbose)
        driver.log().echo();
    std::optional<Fault> fault;
    std::optional<HostileAftermath> hostile;
    if (!options.fault.empty())
        driver.stopAt(fault.emplace(options.fault[0], options.fault[1]));
    if (fault && isHostile(fault->kind))
        hostile.emplace(options.launch.dataDir, fault->kind);
    if (options.listsServices)
        driver.proxy();

    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        if (options.verbose)
            fmt::print(stderr, "> {}\n", step.line());
        try {
            const auto doStep = [&] {
                // A fault that comes first is armed before the game's first call, the version check.
                if (&step == steps.data() && step.name() != "fault")
                    driver.frame();
                if (!opensBlock(step))
                    perform(driver, step);
                else if (holds(driver, step) != (step.name() == "if"))
                    index = endOfBlock(steps, index);
            };
            if (play(driver, doStep, fault, hostile, options.press) == FaultSurvived)
                return FaultSurvived;
            // The last step may have set off the call without waiting for its reply, which the fault then spoils.
            const auto finish = [&] { driver.frame(); };
            if (fault && &step == &steps.back() && play(driver, finish, fault, hostile, options.press) == FaultSurvived)
                return FaultSurvived;
            std::fflush(stdout);
        } catch (const Failure& failure) {
            fmt::print(stderr, "The log ends:\n{}\nOn stage:\n{}\n", driver.log().lastLines(LogLinesShown),
                       Stage::describe());
            report(step, failure);
            return Failed;
        }
    }
    if (options.listsServices && !listServices(driver.proxy(), options.script))
        return Failed;
    return Played;
}

/// The game's singletons live as long as their process, so a start that another is to follow gets a process of its
/// own. This one has not touched the game yet.
Outcome playInChild(std::span<const Step> steps, const RunOptions& options)
{
    const pid_t child = fork();
    if (child == 0)
        std::exit(play(steps, options));

    const bool mustDie = std::ranges::any_of(steps, isKill);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child ||
        (WIFSIGNALED(status) && !(mustDie && WTERMSIG(status) == SIGKILL)))
        throw Failure("the game crashed before a restart");
    if (WIFSIGNALED(status))
        return Played;
    if (mustDie && WEXITSTATUS(status) == Played)
        throw Failure("the game was not killed before the restart");
    return static_cast<Outcome>(WEXITSTATUS(status));
}

Outcome playAll(std::span<const Step> steps, const RunOptions& options)
{
    const auto restart = std::ranges::find_if(steps, isRestart);
    if (restart == steps.end())
        return play(steps, options);
    const Outcome outcome = playInChild({steps.begin(), restart}, options);
    if (outcome != Played)
        return outcome;
    damageFiles(*restart, options.launch.dataDir);
    return playAll({restart + 1, steps.end()}, options);
}

bool playScript(const RunOptions& options)
{
    try {
        const std::vector<Step> steps = loadScript(options.script);
        const Outcome outcome = std::ranges::all_of(steps, isValid) ? playAll(steps, options) : Failed;
        if (outcome == Played && !options.fault.empty())
            throw Failure(fmt::format("the script does not call {}", options.fault[0]));
        return outcome == Played || outcome == FaultSurvived;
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
