// Steps that check the player-state store.
#include "core/GameManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/StateComparison.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace qen::drive::steps {
namespace {

/// One piece of a path: a member, a position, or `key=value` for the first such entry of a list.
JsonView partOf(JsonView whole, const std::string& piece)
{
    // Outside a list the piece is a member's name as it stands, even if it holds a digit or an
    // equals sign.
    if (!whole.isArray())
        return whole[piece];
    const auto equals = piece.find('=');
    if (equals == std::string::npos)
        return whole[std::atoi(piece.c_str())];
    // Compared as plain text: `id=7` takes the first entry whose `id` prints as 7.
    for (const JsonView entry : whole)
        if (plainText(entry[piece.substr(0, equals)]) == piece.substr(equals + 1))
            return entry;
    // No entry matched, so the caller goes on with an empty view.
    return {};
}

// Walks from a section of the player's state down to one value: `a.id=7.b` takes section `a`, its
// first entry with `id` 7, and that entry's member `b`. A `#` gives the size of what has been
// reached and ends the walk, so pieces after it are not read.
std::string valueAt(const std::string& path)
{
    const auto pieces = splitOutsideQuotes(path, '.');
    JsonView value = player().section(pieces.front());
    for (auto piece = pieces.begin() + 1; piece != pieces.end(); ++piece) {
        if (*piece == "#")
            return std::to_string(value.size());
        value = partOf(value, *piece);
    }
    return plainText(value);
}

bool holds(const std::string& actual, const std::string& relation, const std::string& wanted)
{
    // Equality is of text, so 1 and 1.0 differ here, while the relations below compare numbers.
    if (relation == "=" || relation == "!=")
        return (actual == wanted) == (relation == "=");

    const double excess = std::atof(actual.c_str()) - std::atof(wanted.c_str());
    // Each pair holds opposites, so one comparison serves both: for 5 >= 5 the excess is 0,
    // `excess < 0` is false, the relation is not `<`, and false == false holds.
    if (relation == "<" || relation == ">=")
        return (excess < 0) == (relation == "<");
    if (relation == ">" || relation == "<=")
        return (excess > 0) == (relation == ">");
    throw Failure("the relations are = != < <= > >=");
}

} // namespace

void state(Driver& driver, const Step& step)
{
    // With two arguments they are the path and the value; with three the relation stands between
    // them. The value is the last either way.
    const std::string relation = step.count() > 2 ? step.word(1) : "=";
    const std::string wanted = step.text(step.count() - 1);
    if (!driver.waitUntil([&] { return holds(valueAt(step.word(0)), relation, wanted); }))
        throw Failure(fmt::format("it is {}", valueAt(step.word(0))));
}

void insync(Driver& driver, const Step& step)
{
    // An answer still on its way could change either side, so the comparison starts only once no
    // request is pending.
    if (!driver.waitUntil([] { return game().netState() != NetStateWaiting; }))
        throw Failure("the game is still waiting for the server");

    const auto isExcused = [&](const std::string& line) {
        // The first character of each argument is dropped and the rest is a path. The `.` or `:`
        // after it keeps an excuse for `hero` from also covering `heroes.0`.
        for (int index = 0; index < step.count(); ++index)
            if (const auto path = step.word(index).substr(1);
                line.starts_with(path + ".") || line.starts_with(path + ":"))
                return true;
        return false;
    };
    // Gathers every difference that is not excused, so that one failure shows them all.
    std::string report;
    for (const std::string& line : differences(player(), stateOnServer()))
        if (!isExcused(line))
            report += "\n    " + line;
    if (!report.empty())
        throw Failure("client and server differ:" + report);
}

} // namespace qen::drive::steps
