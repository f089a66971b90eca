// qen-bench: takes every measurement, or the named ones, and prints the figures beside their budgets.
#include "tools/bench/Bench.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace qen::bench {
namespace {

// Runs in the child alone and never returns to main. The figures travel to the parent as lines of
// key, value and budget, so a key must have no blanks and at most 63 characters to be read back
// whole.
[[noreturn]] void measureAndExit(const Measurement& measurement, std::FILE* report)
{
    // Whatever the game prints must not end up among the figures.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    try {
        for (const Figure& figure : measurement.measure())
            fmt::print(report, "{} {} {}\n", figure.key, figure.value, figure.atMost);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        _exit(EXIT_FAILURE);
    }
    // _exit() flushes no stdio buffers and runs no exit handlers, so without this the report could
    // stay empty.
    std::fflush(nullptr);
    _exit(EXIT_SUCCESS);
}

/// Appends the figures of a measurement taken in a child process; false when that failed.
bool takeApart(const Measurement& measurement, Figures& figures)
{
    // Opened before the fork, so that parent and child share the one file. A process of its own
    // keeps the memory and the global state of one measurement out of the next.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> report(std::tmpfile(), std::fclose);
    const pid_t child = report ? fork() : -1;
    if (child == 0)
        measureAndExit(measurement, report.get());
    int status = 0;
    // A non-zero status also covers a child that was killed by a signal. Nothing has been appended
    // by then.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        return false;

    // The file offset is shared with the child, which has left it at the end.
    std::rewind(report.get());
    char key[64];
    double value = 0;
    double atMost = 0;
    while (std::fscanf(report.get(), "%63s %lf %lf", key, &value, &atMost) == 3)
        figures.push_back({key, value, atMost});
    return true;
}

void printJson(const Figures& figures)
{
    std::vector<std::string> members;
    for (const Figure& figure : figures)
        members.push_back(fmt::format("\"{}\": {:.6g}", figure.key, figure.value));
    fmt::print("{{{}}}\n", fmt::join(members, ", "));
}

void printTable(const Figures& figures)
{
    for (const Figure& figure : figures)
        fmt::print("{:<30}{:>10.2f}   at most {}{}\n", figure.key, figure.value, figure.atMost,
                   figure.value > figure.atMost ? "   OVER BUDGET" : "");
}

} // namespace
} // namespace qen::bench

int main(int argc, char** argv)
{
    using namespace qen::bench;

    std::vector<std::string> known;
    for (const Measurement* measurement : Measurement::all())
        known.emplace_back(measurement->name);

    bool json = false;
    // Names on the command line replace this default. They select but do not order: measurements
    // run as registered, and a name given twice runs once.
    std::vector<std::string> wanted = known;
    CLI::App options("Measures QEN's speed and memory. Use a release build on an idle machine.");
    options.add_flag("--json", json, "Print one flat JSON object");
    options.add_option("measurement", wanted, "Take only these")->check(CLI::IsMember(known));
    CLI11_PARSE(options, argc, argv);

    Figures figures;
    int status = EXIT_SUCCESS;
    for (const Measurement* measurement : Measurement::all()) {
        if (std::ranges::count(wanted, measurement->name) > 0 && !takeApart(*measurement, figures)) {
            fmt::print(stderr, "the measurement \"{}\" failed\n", measurement->name);
            status = EXIT_FAILURE;
        }
    }
    (json ? printJson : printTable)(figures);
    // A failed measurement does not stop the others, but it decides the exit code. A figure over
    // its budget does not.
    return status;
}
