/*
 * Answers what a client asks before it plays: versions, the list of areas, the notice and where to
 * connect. The areas are a fixed table here, and the database keeps just which one an account
 * entered last. All but clientVersions() look up the session first. Area numbers count from 1 in
 * requests, replies and the database, and from 0 in the table.
 */
#include "server/gate/Areas.h"

#include "server/Options.h"
#include "server/frame/Refusal.h"
#include "server/frame/Reply.h"
#include "server/gate/Logins.h"

#include <fmt/format.h>

#include <array>

namespace qen::server {
namespace {

constexpr Rc AreaClosed{202};

// Sent to the client as plain numbers, so the order of both enums is part of the protocol.
enum State { Active, Full, Idle, Maintenance };
enum Label { Plain, New, Recommended };

struct AreaInfo {
    const char* name;
    State state;
    Label label = Plain;
};

/// Area n is entry n - 1.
constexpr auto AreaList = std::to_array<AreaInfo>({
    {"Overture", Active, Recommended},
    {"Downbeat", Full},
    {"Crescendo", Full},
    {"Nocturne", Active},
    {"Staccato", Active},
    {"Blue Note", Idle},
    {"Fermata", Maintenance},
    {"Vibrato", Active},
    {"Rhapsody", Full},
    {"Backbeat", Idle},
    {"Cadenza", Active},
    {"Tremolo", Idle},
    {"Serenade", Active},
    {"Intermezzo", Maintenance},
    {"Glissando", Active, Recommended},
    {"Reverb", Idle},
    {"Fortissimo", Full},
    {"Lullaby", Idle},
    {"Syncopation", Active},
    {"Arpeggio", Idle},
    {"Afterglow", Active, New},
    {"Soundcheck", Maintenance, New},
    {"Grand Finale", Idle, New},
});
// New areas belong at the end of the list: accounts store area numbers, and an insertion further
// up would shift them.
constexpr int AreaCount = AreaList.size();
constexpr int SuggestedArea = 1;

/// Rows of font size, alignment (0 left, 1 centred, 2 right) and text.
constexpr const char* Notice = R"(30,1,[#FFEA00]The show must go on![#]
20,0,Lord Tacet is hushing the world one stage at a time. Put on your headphones and play it back to life.
24,0,[#38C7FF]How to fight[#]
20,0,"Tap each note as it meets the line, and hold the long ones. [#FF5FA8]Inner lanes[#] deal physical damage, [#38C7FF]outer lanes[#] magic."
24,0,[#38C7FF]Good to know[#]
20,0,A new day begins at midnight (UTC+8).
20,0,This is a [#9CFF00]sandbox[#]: no real money moves and your fellow players live on this machine.
20,2,The stage crew
)";

// The number must be from 1 to AreaCount; at() throws for others.
Json::Value areaJson(int number)
{
    const AreaInfo& area = AreaList.at(number - 1);
    return object({{"areaId", number},
                   {"name", fmt::format("{}#{}", number, area.name)},
                   {"state", area.state},
                   {"label", area.label}});
}

} // namespace

Json::Value clientVersions()
{
    // A current version of "0" lets every client in.
    return object({{"current", "0"}, {"min", "0"}, {"url", ""}});
}

Json::Value lastArea(Database& database, const Form& params)
{
    const int last = database.lastAreaOf(sessionOf(database, params).account);
    // 0 stands for an account without a last area, and the client then gets a bare 0 instead of an
    // object.
    return object({{"lastArea", last == 0 ? Json::Value(0) : areaJson(last)},
                   {"topArea", areaJson(SuggestedArea)},
                   {"total", AreaCount}});
}

Json::Value areaPage(Database& database, const Form& params)
{
    sessionOf(database, params);
    const int start = params.number("start");
    const int limit = params.amount("limit");
    require(start >= 0, BadRequest);

    Json::Value areas(Json::arrayValue);
    // Start 20 with limit 10 gives areas 21 to 23, and a start past the end an empty array.
    // Subtracting `start` avoids the overflow that start + limit could cause.
    for (int index = start; index < AreaCount && index - start < limit; ++index)
        areas.append(areaJson(index + 1));
    return object({{"areas", areas}});
}

Json::Value notice(Database& database, const Form& params)
{
    sessionOf(database, params);
    return Notice;
}

Json::Value enterArea(Database& database, const Form& params, int port)
{
    const Session session = sessionOf(database, params);
    const int number = params.number("areaId");
    require(number >= 1 && number <= AreaCount, BadRequest);
    // Maintenance alone keeps players out: area 2, though Full, can be entered, while area 7 is
    // refused. The range check above must come first, as at() would throw something other than a
    // Refusal.
    require(AreaList.at(number - 1).state != Maintenance, AreaClosed);
    // Comes after the checks, so that a refused area is not recorded as the last one.
    database.enterArea(session.account, number);
    return object({{"host", Loopback}, {"port", port}});
}

} // namespace qen::server
