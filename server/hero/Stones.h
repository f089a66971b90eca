// The hero's soul stones. A stone is mounted while a piece of equipment holds its id in a slot.
#pragma once

#include "server/frame/Hero.h"

#include <list>

namespace qen::server {

struct Stone {
    Id id = 0;
    int code = 0;
    int level = 1;
    /// In all, not since the last level.
    int exp = 0;

    void fields(Fields& field);
};

struct Stones {
    static constexpr const char* Name = "stones";
    std::list<Stone> all;

    void fields(Fields& field) { field("all", all); }
};

Stone& addStone(Hero& hero, int code);
/// Null when the hero has no such stone.
Stone* findStone(Hero& hero, Id id);
/// Also out of the slot that holds it.
void removeStone(Hero& hero, Id id);
bool isMounted(Hero& hero, Id id);

} // namespace qen::server
