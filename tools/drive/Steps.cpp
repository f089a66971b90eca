/*
 * Maps the first word of a script line to the function that carries it out, through one table that
 * also holds the usage text. Checking and performing look the step up separately, and performing
 * does not check the number of arguments, so a step has to be validated first. The blocks' own
 * words are in the table so that they pass validation, while the choice to run or skip a block is
 * made by the caller through the condition check.
 */
#include "tools/drive/Steps.h"

#include "tools/drive/Driver.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::drive {
namespace {

struct StepKind {
    std::string_view name;
    void (*perform)(Driver&, const Step&);
    /// An argument in brackets may be left out; one that ends in "..." takes the rest of the line.
    std::string_view arguments;
};

// The usage texts are also parsed by validate: one space between arguments, and one bracket for
// each that may be left out. A stray space would change the accepted count.
constexpr StepKind Kinds[] = {
    {"tap", steps::tap, "NAME|X [Y]"},
    {"poke", steps::poke, "NAME"},
    {"untouchable", steps::untouchable, "NAME"},
    {"follow", steps::follow, "NAME"},
    {"drag", steps::drag, "X1 Y1 X2 Y2 [SECONDS]"},
    {"down", steps::down, "ID X Y"},
    {"move", steps::move, "ID X Y"},
    {"up", steps::up, "ID"},
    {"type", steps::type, "TEXT..."},
    {"erase", steps::erase, "N"},

    {"until", steps::until, "NAME [SECONDS]"},
    {"absent", steps::absent, "NAME [SECONDS]"},
    {"expect", steps::expect, "NAME TEXT..."},
    {"logged", steps::logged, "TEXT..."},
    {"counted", steps::counted, "N TEXT..."},
    {"tree", steps::tree, ""},
    {"view", steps::view, "SCREEN [SECONDS]"},
    {"unviewed", steps::unviewed, "SCREENS..."},
    {"shot", steps::shot, "[FILE...]"},
    {"lint", steps::lint, ""},

    {"wait", steps::wait, "SECONDS"},
    {"clock", steps::clock, "+HOURS"},
    {"server", steps::server, "down|up|stall [N]"},
    {"expire", steps::expire, ""},
    {"host", steps::host, "CODE [MESSAGE...]"},
    {"background", steps::background, ""},
    {"foreground", steps::foreground, ""},

    {"state", steps::state, "PATH [RELATION] VALUE"},
    {"insync", steps::insync, "[-PATH...]"},
    {"login", steps::login, ""},
    {"play", steps::play, "[MS]"},
    {"monkey", steps::monkey, "N"},
    {"fault", steps::fault, "SERVICE KIND"},

    // What lies between them is for the script's loop to run or skip (Run.cpp).
    {"if", [](Driver&, const Step&) { throw Failure("an if belongs in a script"); }, "NAME [SECONDS]"},
    {"unless", [](Driver&, const Step&) { throw Failure("an unless belongs in a script"); }, "NAME [SECONDS]"},
    {"end", [](Driver&, const Step&) {}, ""},
};

const StepKind& kindOf(const Step& step)
{
    // Names are compared whole and with case.
    const auto* kind = std::ranges::find(Kinds, step.name(), &StepKind::name);
    if (kind == std::end(Kinds))
        throw Failure(fmt::format("there is no step called {}", step.name()));
    return *kind;
}

} // namespace

void validate(const Step& step)
{
    const auto [name, perform, arguments] = kindOf(step);
    // For "X1 Y1 X2 Y2 [SECONDS]" four spaces give at most 5 arguments, and one bracket gives at
    // least 4. "NAME TEXT..." needs 2 and has no upper limit.
    const auto most = arguments.empty() ? 0 : std::ranges::count(arguments, ' ') + 1;
    const auto fewest = most - std::ranges::count(arguments, '[');
    if (step.count() < fewest || (step.count() > most && arguments.find("...") == std::string_view::npos))
        throw Failure(fmt::format("usage: {} {}", name, arguments));
}

void perform(Driver& driver, const Step& step)
{
    kindOf(step).perform(driver, step);
    // Checked after each step, so a missing asset is blamed on the step that has just run. A step
    // that throws does not get here.
    driver.log().failOnMissingAssets();
}

bool holds(Driver& driver, const Step& step)
{
    // The step's name is not looked at: `if` and `unless` get the same answer here, whether NAME
    // is shown.
    return steps::shows(driver, step);
}

} // namespace qen::drive
