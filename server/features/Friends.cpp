// Friends: the list, applications, the search by key, and the candidates to assist in a fight.
#include "server/hero/Friends.h"

#include "server/frame/Feature.h"
#include "server/hero/Fight.h"
#include "server/hero/Views.h"

#include <algorithm>

namespace qen::server {
namespace {

// After the first two the client keeps the application in its list; after any other code it drops it.
constexpr Rc OwnListFull{601};
constexpr Rc OtherListFull{602};
constexpr Rc AlreadyFriends{603};
constexpr Rc NoSuchPlayer{604};
constexpr Rc NoSuchApplication{605};
constexpr Rc AlreadyApplied{606};
constexpr Rc NotOneself{607};

// Friends take at most five of the ten places, and strangers fill the rest: with three friends
// there is room for seven strangers.
constexpr std::size_t AssistingFriends = 5;
constexpr std::size_t AssistCandidates = 10;
constexpr std::size_t NewcomerApplicants = 2;
constexpr std::size_t VeteranFriends = 8;
constexpr std::size_t VeteranApplicants = 4;

Json::Value cards(Call& call, const std::vector<Id>& ids)
{
    // An id in the list without a hero in the area is a ServerFault and fails the whole reply,
    // rather than leaving a gap.
    return arrayOf(ids, [&](Id id) { return cardJson(found(call.area.findHero(id), ServerFault), call.hero); });
}

Hero& otherHero(Call& call)
{
    Hero& other = found(call.area.findHero(call.params.id("id")), NoSuchPlayer);
    // Comparing addresses is enough, because a hero is passed around by reference and not copied.
    require(&other != &call.hero, NotOneself);
    return other;
}

// Applications are kept with the hero who receives them, so the applicant's id is sought in the
// other's list. Mind the order of the arguments.
bool hasApplied(Hero& applicant, Hero& hero)
{
    return std::ranges::count(hero.state<Friends>().applicants, applicant.id()) > 0;
}

/// Everybody whom the hero does not know yet, those nearest in level first.
std::vector<Hero*> strangersNear(Hero& hero)
{
    std::vector<Hero*> strangers;
    for (Hero& other : hero.area.heroes()) {
        if (&other != &hero && !areFriends(hero, other))
            strangers.push_back(&other);
    }
    // A stable sort keeps the area's order among equals. For a hero at level 20, others at 25, 19
    // and 21 come out as 19, 21, 25.
    std::ranges::stable_sort(strangers, {}, [&](Hero* other) { return std::abs(other->level() - hero.level()); });
    return strangers;
}

Json::Value list(Call& call)
{
    return cards(call, call.hero.state<Friends>().all);
}

Json::Value asks(Call& call)
{
    return cards(call, call.hero.state<Friends>().applicants);
}

Json::Value get(Call& call)
{
    return cardJson(found(call.area.findHeroByKey(call.params.number("key")), NoSuchPlayer), call.hero);
}

Json::Value add(Call& call)
{
    Hero& other = otherHero(call);
    require(!areFriends(call.hero, other), AlreadyFriends);
    // Keeps an applicant from standing in the same list twice. The opposite case, where the other
    // has already applied to this hero, is taken as a yes further down and makes them friends at
    // once.
    require(!hasApplied(call.hero, other), AlreadyApplied);
    // Room is asked for on both sides even if this only leaves an application, and accept asks
    // again, as the lists may have filled up in between.
    require(hasRoomForFriend(call.hero), OwnListFull);
    require(hasRoomForFriend(other), OtherListFull);
    // Residents never say no.
    if (other.isResident() || hasApplied(other, call.hero))
        befriend(call.hero, other);
    else
        other.state<Friends>().applicants.push_back(call.hero.id());
    return true;
}

Json::Value accept(Call& call)
{
    Hero& other = otherHero(call);
    require(!areFriends(call.hero, other), AlreadyFriends);
    // Without this, a client could make friends with anybody by calling accept directly.
    require(hasApplied(other, call.hero), NoSuchApplication);
    require(hasRoomForFriend(call.hero), OwnListFull);
    require(hasRoomForFriend(other), OtherListFull);
    befriend(call.hero, other);
    return true;
}

Json::Value deny(Call& call)
{
    // Works on the bare id without looking up the hero, so an application can be turned down
    // whoever sent it. An erased count of zero means there was none.
    require(std::erase(call.hero.state<Friends>().applicants, call.params.id("id")) > 0, NoSuchApplication);
    return true;
}

Json::Value remove(Call& call)
{
    unfriend(call.hero, otherHero(call));
    return true;
}

/// Some friends, filled up with strangers of about the hero's level.
Json::Value assist(Call& call)
{
    // A copy, so that shuffling and cutting leave the hero's own list as it was.
    std::vector<Id> ids = call.hero.state<Friends>().all;
    call.random.shuffle(ids);
    // The minimum matters: a plain resize to five would pad a shorter list with empty ids.
    ids.resize(std::min(ids.size(), AssistingFriends));
    // The nearest in level come first and so get the free places. In a small area the list may
    // stay shorter than ten.
    for (Hero* stranger : strangersNear(call.hero)) {
        if (ids.size() < AssistCandidates)
            ids.push_back(stranger->id());
    }
    // Here the client shows the figures as what the hero gains.
    return arrayOf(ids, [&](Id id) {
        Hero& candidate = found(call.area.findHero(id), ServerFault);
        Json::Value card = cardJson(candidate, call.hero);
        addStats(card, assistOf(candidate));
        return card;
    });
}

void addTips(Hero& hero, Json::Value& counters)
{
    counters["friendAsk"] = hero.state<Friends>().applicants.size();
}

// `count` is the length the list should reach, not the number to add: with one applicant waiting
// and a count of 2, one more resident applies.
void letResidentsApply(Hero& hero, std::size_t count)
{
    for (Hero* stranger : strangersNear(hero)) {
        auto& applicants = hero.state<Friends>().applicants;
        if (applicants.size() < count && stranger->isResident() && !hasApplied(*stranger, hero))
            applicants.push_back(stranger->id());
    }
}

void greetNewcomer(Hero& hero)
{
    letResidentsApply(hero, NewcomerApplicants);
}

void befriendVeteran(Hero& hero)
{
    // The strangers are gathered before the first round, so making friends inside the loop does
    // not disturb it. The length of the friends list is read anew each time and stops the
    // additions at eight.
    for (Hero* stranger : strangersNear(hero)) {
        if (hero.state<Friends>().all.size() < VeteranFriends && stranger->isResident() && hasRoomForFriend(*stranger))
            befriend(hero, *stranger);
    }
    // Runs last because it gathers the strangers afresh, which leaves out the residents befriended
    // just above.
    letResidentsApply(hero, VeteranApplicants);
}

const Feature::Registration Registered({
    .name = "friends",
    .services = {{"friend.list", list},
                 {"friend.asks", asks},
                 {"friend.get", get},
                 {"friend.add", add},
                 {"friend.accept", accept},
                 {"friend.deny", deny},
                 {"friend.delete", remove},
                 {"friend.assist", assist}},
    .tips = addTips,
    .newcomer = greetNewcomer,
    .veteran = befriendVeteran,
});

} // namespace
} // namespace qen::server
