/*
 * Keeps only the day on which a hero's ticket ends; the days left follow from it and the hero's
 * clock.
 */
#include "server/hero/SeasonTicket.h"

#include "server/frame/Hero.h"

#include <algorithm>

namespace qen::server {
namespace {

constexpr int TicketDays = 30;

struct SeasonTicket {
    static constexpr const char* Name = "seasonTicket";
    /// The first day that it no longer covers.
    int endDay = 0;

    void fields(Fields& field) { field("endDay", endDay); }
};

} // namespace

void addSeasonTicket(Hero& hero)
{
    // Bought on day 100 with 5 days left, it ends on day 135; a lapsed ticket adds 0, giving 130.
    hero.state<SeasonTicket>().endDay = dayOf(hero.now) + seasonTicketDays(hero) + TicketDays;
}

int seasonTicketDays(Hero& hero)
{
    return std::max(hero.state<SeasonTicket>().endDay - dayOf(hero.now), 0);
}

} // namespace qen::server
