// What a hero gets for looking in: the seven-day check-in, the gifts of the area's opening days, the Season Ticket's
// present, and power for listening to a song.
#include "server/frame/Feature.h"
#include "server/hero/Power.h"
#include "server/hero/Rewards.h"
#include "server/hero/SeasonTicket.h"
#include "server/hero/Views.h"

namespace qen::server {
namespace {

constexpr Rc NoGiftToday{1301};
constexpr Rc ClaimedToday{1302};
constexpr Rc NoTicket{1303};
constexpr Rc SongHeard{2101};

// The seven days

constexpr int DaysInRound = 7;

int& checkedInToday(Hero& hero)
{
    return hero.daily("dayMark.claimed");
}

/// The round waits for a hero who stays away, and starts again after its last day.
int dayOfRound(Hero& hero)
{
    return (hero.lifetime("dayMark.days") - checkedInToday(hero)) % DaysInRound + 1;
}

Json::Value dayMarkInfo(Call& call)
{
    return object({{"day", dayOfRound(call.hero)}, {"enable", checkedInToday(call.hero) == 0}});
}

Json::Value dayMarkCheckIn(Call& call)
{
    const ActivityMark& mark = found(call.tables.m_activityMarkMap.find(dayOfRound(call.hero)), NoGiftToday);
    require(checkedInToday(call.hero)++ == 0, ClaimedToday);
    ++call.hero.lifetime("dayMark.days");
    return claimReply(call.hero, mark.rewards);
}

// The opening days

int& openingGiftTaken(Hero& hero)
{
    return hero.daily("openMark.claimed");
}

/// An area opens when it is first entered, which is when its residents move in.
int openingDay(Area& area)
{
    return dayOf(area.now) - dayOf(area.heroes().front().identity().createdAt) + 1;
}

Json::Value openMarkInfo(Call& call)
{
    return object({{"current", openingDay(call.area)}, {"marked", openingGiftTaken(call.hero) != 0}});
}

Json::Value openMarkCheckIn(Call& call)
{
    const OpenMark& mark = found(call.tables.m_openMarkMap.find(openingDay(call.area)), NoGiftToday);
    require(openingGiftTaken(call.hero)++ == 0, ClaimedToday);
    return claimReply(call.hero, mark.rewards);
}

int openMarkCounter(Hero& hero)
{
    constexpr int Over = -1;
    if (!hero.tables.m_openMarkMap.contains(openingDay(hero.area)))
        return Over;
    return openingGiftTaken(hero) == 0 ? 1 : 0;
}

// The Season Ticket

int& presentTaken(Hero& hero)
{
    return hero.daily("seasonTicket.claimed");
}

bool isPresentWaiting(Hero& hero)
{
    return seasonTicketDays(hero) > 0 && presentTaken(hero) == 0;
}

Json::Value ticketInfo(Call& call)
{
    return object({{"remain", seasonTicketDays(call.hero)}, {"enable", isPresentWaiting(call.hero)}});
}

Json::Value ticketAccept(Call& call)
{
    require(seasonTicketDays(call.hero) > 0, NoTicket);
    require(presentTaken(call.hero)++ == 0, ClaimedToday);
    return claimReply(call.hero, parseItems(call.tables.setting("monthCardMarkRewards")));
}

// Listening

/// A song is put on at noon and another in the evening, as the phone's reminders say. Each stays until the next.
int& timesSongHeard(Hero& hero)
{
    constexpr Time SongTimes[] = {12 * Hour, 18 * Hour};
    int songsSoFar = 0;
    for (const Time time : SongTimes)
        songsSoFar += dayOf(hero.now - time);
    return hero.counter("listen.heard", songsSoFar);
}

Json::Value listenInfo(Call& call)
{
    return object({{"state", timesSongHeard(call.hero) == 0}});
}

Json::Value listen(Call& call)
{
    require(timesSongHeard(call.hero)++ == 0, SongHeard);
    addPower(call.hero, call.tables.intSetting("listenPower"));
    return playerJson(call.hero);
}

void addTips(Hero& hero, Json::Value& counters)
{
    counters["dailyMark"] = checkedInToday(hero) == 0 ? 1 : 0;
    counters["openMark"] = openMarkCounter(hero);
    counters["monthcard"] = isPresentWaiting(hero) ? 1 : 0;
    counters["recoverPower"] = timesSongHeard(hero) == 0 ? 1 : 0;
}

/// The veteran is in the middle of a round, and has fetched today's opening gift, whose pop-up would else keep opening.
void startVeteran(Hero& hero)
{
    hero.lifetime("dayMark.days") = 4;
    openingGiftTaken(hero) = 1;
}

const Feature::Registration Registered({
    .name = "checkIns",
    .services = {{"activity.daymark.info", dayMarkInfo},
                 {"activity.daymark.checkin", dayMarkCheckIn},
                 {"activity.openmark.info", openMarkInfo},
                 {"activity.openmark.checkin", openMarkCheckIn},
                 {"activity.monthcardmark.info", ticketInfo},
                 {"activity.monthcardmark.accept", ticketAccept},
                 {"activity.recoverpower.info", listenInfo},
                 {"activity.recoverpower.use", listen}},
    .tips = addTips,
    .veteran = startVeteran,
});

} // namespace
} // namespace qen::server
