// Friendships, which always hold both ways, and the applications that wait for a hero's answer.
#pragma once

#include "server/frame/Hero.h"

#include <vector>

namespace qen::server {

struct Friends {
    static constexpr const char* Name = "friends";
    std::vector<Id> all;
    std::vector<Id> applicants;

    void fields(Fields& field);
};

bool areFriends(Hero& hero, Hero& other);
bool hasRoomForFriend(Hero& hero);
/// Also settles any application between the two.
void befriend(Hero& hero, Hero& other);
void unfriend(Hero& hero, Hero& other);

} // namespace qen::server
