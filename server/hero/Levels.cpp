/*
 * Turns experience into levels and recharged diamonds into VIP levels, both by thresholds from the
 * tables.
 */
#include "server/hero/Levels.h"

#include "server/frame/Hero.h"
#include "server/hero/Deeds.h"
#include "server/hero/Power.h"

#include <algorithm>

namespace qen::server {

bool gainExp(Hero& hero, int exp)
{
    Identity& identity = hero.identity();
    const int levelBefore = identity.level;
    identity.exp += exp;
    // One gain may span several levels: if level 2 asks for 100 and level 3 for 200, a gain of 350
    // from level 1 with none saved reaches level 3 with 50 towards the next.
    while (const PlayerBase* next = hero.tables.m_playerBaseMap.find(identity.level + 1)) {
        if (identity.exp < next->exp)
            break;
        identity.exp -= next->exp;
        identity.level = next->level;
    }
    if (isAtMaxLevel(hero))
        identity.exp = 0;
    if (identity.level == levelBefore)
        return false;
    // Power already above the limit stays, as addPower turns a negative amount into 0.
    addPower(hero, hero.levelInfo().powerLimit - powerOf(hero));
    return true;
}

bool isAtMaxLevel(Hero& hero)
{
    return !hero.tables.m_playerBaseMap.contains(hero.level() + 1);
}

void countRecharge(Hero& hero, int diamonds)
{
    Identity& identity = hero.identity();
    identity.recharged += diamonds;
    for (const VipInfo& vip : hero.tables.m_vipInfoMap) {
        // max keeps the highest level reached, whatever the order of the records.
        if (identity.recharged >= vip.cny)
            identity.vip = std::max(identity.vip, vip.level);
    }
    record(hero, Deeds::DiamondsRecharged, diamonds);
}

} // namespace qen::server
