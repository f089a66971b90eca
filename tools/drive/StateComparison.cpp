/*
 * Compares two JSON trees member by member and writes a line of text for each difference, and
 * fetches a fresh copy of the player's state to compare with. Objects are walked by the server's
 * keys, and lists are first paired up by entry key, with the two comparisons calling each other
 * down to the plain values. The path grows on the way down and starts the reported line. Callers
 * match these lines as whole texts and cut the path at the first colon, so their format matters
 * beyond printing.
 */
#include "tools/drive/StateComparison.h"

#include "core/GameManager.h"
#include "core/platform/LoginData.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Transfers.h"
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <map>

namespace qen::drive {
namespace {

using Lines = std::vector<std::string>;

/// What the server's answer to "player.getInit" fills.
constexpr const char* ServerSections[] = {"attribute", "points",    "activityPoints", "equipments", "skillBooks",
                                          "skills",    "talents",   "monsterSoul",    "fragments",  "case",
                                          "key",       "almightys", "powerMedicines", "soulstones"};

bool isNothing(JsonView value)
{
    // All three readings must agree, so that a list, a number or a text with content is not taken
    // for nothing.
    return value.empty() && value.asDouble() == 0 && value.asString().empty();
}

/// How a path names an entry of a list.
std::string keyOf(JsonView entry, int index, bool byId)
{
    // An id of 0 does not identify an entry, which then goes by its code or, failing that, its
    // position.
    if (byId && entry["id"].asUInt64() != 0)
        return "id=" + plainText(entry["id"]);
    return entry.has("code") ? "code=" + plainText(entry["code"]) : std::to_string(index);
}

std::multimap<std::string, JsonView> entriesOf(JsonView list)
{
    // A multimap keeps entries that share a key, in list order, so duplicates are paired first
    // with first and second with second.
    std::multimap<std::string, JsonView> entries;
    for (int index = 0; index < list.size(); ++index)
        entries.emplace(keyOf(list[index], index, !list[index].has("amount")), list[index]);
    return entries;
}

void compare(JsonView client, JsonView server, const std::string& path, Lines& lines);

void compareLists(JsonView client, JsonView server, const std::string& path, Lines& lines)
{
    auto unmatched = entriesOf(client);
    for (const auto& [key, entry] : entriesOf(server)) {
        // Extracting uses up the client's entry, so what remains after the loop is what the server
        // lacks. Without a partner, the server's entry is compared with a default JsonView.
        const auto own = unmatched.extract(key);
        compare(own ? own.mapped() : JsonView(), entry, path + "." + key, lines);
    }
    for (const auto& [key, entry] : unmatched)
        if (!isNothing(entry))
            lines.push_back(fmt::format("{}.{}: client {}, server nothing", path, key, plainText(entry)));
}

void compare(JsonView client, JsonView server, const std::string& path, Lines& lines)
{
    // This comes before the type checks, so a missing member and a 0 or an empty list do not
    // differ.
    if (isNothing(client) && isNothing(server))
        return;
    // Only the server's keys are visited, which is what lets the client keep extra members.
    if (client.isObject() && server.isObject())
        for (const std::string& key : server.keys())
            compare(client[key], server[key], path + "." + key, lines);
    else if (client.isArray() && server.isArray())
        compareLists(client, server, path, lines);
    else if (plainText(client) != plainText(server))
        lines.push_back(fmt::format("{}: client {}, server {}", path, plainText(client), plainText(server)));
}

} // namespace

std::string plainText(JsonView value)
{
    return value.isString() ? value.asString() : toJsonText(value.value());
}

Lines differences(JsonView client, JsonView server, const std::string& path)
{
    Lines lines;
    compare(client, server, path, lines);
    return lines;
}

Lines differences(const DataManager& client, const DataManager& server)
{
    Lines lines;
    for (const char* section : ServerSections)
        compare(client.section(section), server.section(section), section, lines);
    return lines;
}

DataManager stateOnServer()
{
    // The server answers a body that it has seen before as it did then.
    static int asked = 0;
    // The counter rises before use and is never reset, so no two bodies of one run are the same.
    const auto body = fmt::format("service=player.getInit&{}&insync={}", game().getSysPostData(), ++asked);

    HttpResponse answer;
    // The callback writes to a local by reference, so the reply has to be delivered by the waiting
    // and polling below, before `answer` is read.
    HttpClient::getInstance().send({LoginData::getInstance().getDMGame(), body},
                                   [&](const HttpResponse& response) { answer = response; });
    Transfers::waitUntilIdle();
    HttpClient::getInstance().poll();

    // The reply fills a separate DataManager, which leaves the game's own copy untouched for the
    // comparison.
    DataManager state;
    const auto reply = parseJson(answer.body);
    if (!reply || !state.appendInitData(*reply))
        throw Failure(fmt::format("player.getInit failed: {}{}", answer.error, answer.body));
    return state;
}

} // namespace qen::drive
