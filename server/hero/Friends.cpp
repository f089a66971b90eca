/*
 * Keeps friendships mirrored: each change is made in the lists of both heroes, through addFriend
 * for a new one.
 */
#include "server/hero/Friends.h"

#include "server/hero/Deeds.h"

#include <algorithm>

namespace qen::server {
namespace {

// Appends without looking for a duplicate or for room, so both must be checked beforehand.
void addFriend(Hero& hero, Id id)
{
    Friends& friends = hero.state<Friends>();
    std::erase(friends.applicants, id);
    friends.all.push_back(id);
    record(hero, Deeds::FriendMade);
}

} // namespace

void Friends::fields(Fields& field)
{
    field("all", all);
    field("applicants", applicants);
}

bool areFriends(Hero& hero, Hero& other)
{
    // One side is enough, as the other hero's list mirrors it.
    return std::ranges::count(hero.state<Friends>().all, other.id()) > 0;
}

bool hasRoomForFriend(Hero& hero)
{
    return std::ssize(hero.state<Friends>().all) < hero.levelInfo().friendLimit;
}

void befriend(Hero& hero, Hero& other)
{
    addFriend(hero, other.id());
    addFriend(other, hero.id());
}

void unfriend(Hero& hero, Hero& other)
{
    std::erase(hero.state<Friends>().all, other.id());
    std::erase(other.state<Friends>().all, hero.id());
}

} // namespace qen::server
