/*
 * Creates a hero in the area and gives the starting power, items and stages before the features'
 * hooks run, so that those find them in place.
 */
#include "server/people/Newcomer.h"

#include "server/frame/Feature.h"
#include "server/hero/Power.h"
#include "server/hero/Progress.h"
#include "server/hero/Rewards.h"

namespace qen::server {

Hero& addNewcomer(Area& area, int account, const std::string& nickname, int sex)
{
    Hero& hero = area.addHero(account, nickname, sex);
    addPower(hero, hero.levelInfo().powerLimit);
    grant(hero, parseItems(area.tables.setting("startItems")));
    openEarnedStages(hero);
    runHooks(&Feature::newcomer, hero);
    return hero;
}

} // namespace qen::server
