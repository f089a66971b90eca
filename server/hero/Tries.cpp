/*
 * Keeps the fights used and bought in two maps, asked for under the hero's current day.
 */
#include "server/hero/Tries.h"

namespace qen::server {
namespace {

struct TriesToday {
    static constexpr const char* Name = "tries";
    std::map<int, Tries> byStage;
    std::map<int, Tries> byActivityMap;

    void fields(Fields& field)
    {
        field("byStage", byStage);
        field("byActivityMap", byActivityMap);
    }
};

} // namespace

void Tries::fields(Fields& field)
{
    field("used", used);
    field("bought", bought);
}

Tries& triesOfStage(Hero& hero, int stage)
{
    // The stored record itself, so callers change the counts through it; a stage not yet in the
    // map is added with both at 0.
    return hero.stateOf<TriesToday>(dayOf(hero.now)).byStage[stage];
}

Tries& triesOfActivityMap(Hero& hero, int map)
{
    return hero.stateOf<TriesToday>(dayOf(hero.now)).byActivityMap[map];
}

} // namespace qen::server
