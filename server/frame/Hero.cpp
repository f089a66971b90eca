/*
 * Gives a hero its ids and its counters. Both rest on state<T>(), so serials and counts are saved
 * along with the hero's other states.
 */
#include "server/frame/Hero.h"

#include "server/frame/Area.h"

namespace qen::server {
namespace {

/// An id is the hero's key above a serial number, which is 0 for the hero.
constexpr unsigned SerialBits = 40;

struct Serial {
    static constexpr const char* Name = "serial";
    Id last = 0;

    void fields(Fields& field) { field("last", last); }
};

struct Counter {
    std::int64_t period = 0;
    int value = 0;

    void fields(Fields& field)
    {
        field("period", period);
        field("value", value);
    }
};

struct Counters {
    static constexpr const char* Name = "counters";
    std::map<std::string, Counter> byName;

    void fields(Fields& field) { field("byName", byName); }
};

} // namespace

// These names are the keys of the saved text; under a new name a member would start from its
// default.
void Identity::fields(Fields& field)
{
    field("nickname", nickname);
    field("sex", sex);
    field("createdAt", createdAt);
    field("level", level);
    field("exp", exp);
    field("vip", vip);
    field("recharged", recharged);
}

Hero::Hero(Database& database, Area& area, HeroRow row)
    : Saved(database, row.key), area(area), tables(area.tables), random(area.random), now(area.now), m_row(row)
{
}

Id Hero::id() const
{
    // Widened before the shift, which an int could not hold. Key 1 gives 1099511627776, and the
    // first newId() gives 1099511627777.
    return static_cast<Id>(m_row.key) << SerialBits;
}

Id Hero::newId()
{
    return id() + ++state<Serial>().last;
}

int& Hero::counter(const std::string& name, std::int64_t period)
{
    // The name alone finds the counter, so one name must not serve both daily() and lifetime():
    // each would reset the other's count. The reference stays good while other counters are added,
    // as map entries do not move.
    Counter& counter = state<Counters>().byName[name];
    if (counter.period != period)
        counter = {period, 0};
    return counter.value;
}

} // namespace qen::server
