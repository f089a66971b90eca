// The best total scores on one stage: of the whole area, and among the hero's friends.
#include "server/hero/Fight.h"
#include "server/hero/Friends.h"
#include "server/hero/Progress.h"
#include "server/hero/Ranking.h"

namespace qen::server {
namespace {

// Ranks the heroes of the area by their best total on one normal or hard stage, worked out anew
// for each request. The two services differ only in the test of who takes part.
constexpr int Rows = 20;

Json::Value rankAmong(Call& call, const std::function<bool(Hero&)>& takesPart)
{
    const int stage = found(call.tables.m_pointNormalMap.find(call.params.number("code")), WrongData).code;
    const Ranking ranking(call.area, [&](Hero& hero) {
        // A hero left out gets the same 0 as one without progress on the stage.
        const StageProgress* progress = takesPart(hero) ? findProgress(hero, stage) : nullptr;
        return progress ? progress->bestTotal : 0;
    });
    return ranking.toJson(call.hero, Rows);
}

Json::Value globalRank(Call& call)
{
    return rankAmong(call, [](Hero&) { return true; });
}

Json::Value friendRank(Call& call)
{
    // The caller is compared by address and takes part among the friends.
    return rankAmong(call, [&](Hero& other) { return &other == &call.hero || areFriends(call.hero, other); });
}

const Feature::Registration Registered({
    .name = "stageRanks",
    .services = {{"point.globalRank", globalRank}, {"point.friendRank", friendRank}},
});

} // namespace
} // namespace qen::server
