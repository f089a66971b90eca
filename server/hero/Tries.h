// The fights a hero has used and bought today: counted by stage for normal and hard stages, by map for activities.
#pragma once

#include "server/frame/Hero.h"

namespace qen::server {

struct Tries {
    int used = 0;
    int bought = 0;

    void fields(Fields& field);
};

Tries& triesOfStage(Hero& hero, int stage);
Tries& triesOfActivityMap(Hero& hero, int map);

} // namespace qen::server
