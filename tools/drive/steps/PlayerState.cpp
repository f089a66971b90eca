// Steps that check the player-state store.
#include "core/GameManager.h"
#include "core/platform/LoginData.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Transfers.h"
#include "tools/drive/Driver.h"
#include "tools/drive/StateComparison.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace qen::drive::steps {
namespace {

/// What the server's answer to "player.getInit" fills.
constexpr const char* ServerSections[] = {"attribute", "points",    "activityPoints", "equipments", "skillBooks",
                                          "skills",    "talents",   "monsterSoul",    "fragments",  "case",
                                          "key",       "almightys", "powerMedicines", "soulstones"};

/// One piece of a path: a member, a position, or `key=value` for the first such entry of a list.
JsonView partOf(JsonView whole, const std::string& piece)
{
    if (!whole.isArray())
        return whole[piece];
    const auto equals = piece.find('=');
    if (equals == std::string::npos)
        return whole[std::atoi(piece.c_str())];
    for (const JsonView entry : whole)
        if (plainText(entry[piece.substr(0, equals)]) == piece.substr(equals + 1))
            return entry;
    return {};
}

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
    if (relation == "=" || relation == "!=")
        return (actual == wanted) == (relation == "=");

    const double excess = std::atof(actual.c_str()) - std::atof(wanted.c_str());
    if (relation == "<" || relation == ">=")
        return (excess < 0) == (relation == "<");
    if (relation == ">" || relation == "<=")
        return (excess > 0) == (relation == ">");
    throw Failure("the relations are = != < <= > >=");
}

/// Asks behind the game's back: no overlay, no dialog, and nothing for Retry to remember.
DataManager stateOnServer()
{
    // The server answers a body that it has seen before as it did then.
    static int asked = 0;
    const auto body = fmt::format("service=player.getInit&{}&insync={}", game().getSysPostData(), ++asked);

    HttpResponse answer;
    HttpClient::getInstance().send({LoginData::getInstance().getDMGame(), body},
                                   [&](const HttpResponse& response) { answer = response; });
    Transfers::waitUntilIdle();
    HttpClient::getInstance().poll();

    DataManager state;
    const auto reply = parseJson(answer.body);
    if (!reply || !state.appendInitData(*reply))
        throw Failure(fmt::format("player.getInit failed: {}{}", answer.error, answer.body));
    return state;
}

} // namespace

void state(Driver& driver, const Step& step)
{
    const std::string relation = step.count() > 2 ? step.word(1) : "=";
    const std::string wanted = step.text(step.count() - 1);
    if (!driver.waitUntil([&] { return holds(valueAt(step.word(0)), relation, wanted); }))
        throw Failure(fmt::format("it is {}", valueAt(step.word(0))));
}

void insync(Driver& driver, const Step& step)
{
    if (!driver.waitUntil([] { return game().netState() != NetStateWaiting; }))
        throw Failure("the game is still waiting for the server");

    const auto isExcused = [&](const std::string& line) {
        for (int index = 0; index < step.count(); ++index)
            if (const auto path = step.word(index).substr(1);
                line.starts_with(path + ".") || line.starts_with(path + ":"))
                return true;
        return false;
    };
    const DataManager server = stateOnServer();
    std::string report;
    for (const char* section : ServerSections)
        for (const std::string& line : differences(player().section(section), server.section(section), section))
            if (!isExcused(line))
                report += "\n    " + line;
    if (!report.empty())
        throw Failure("client and server differ:" + report);
}

} // namespace qen::drive::steps
