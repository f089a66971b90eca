// One hero of an area, a player's or a resident's, for the length of one request. The class holds who the hero is;
// what a hero owns and can do is in the functions of server/hero/, and what features keep is in state<T>().
#pragma once

#include "server/frame/Calendar.h"
#include "server/frame/Database.h"
#include "server/frame/Id.h"
#include "server/frame/Random.h"
#include "server/frame/Saved.h"
#include "server/frame/Tables.h"

#include <string>

namespace qen::server {

class Area;

struct Identity {
    static constexpr const char* Name = "identity";

    std::string nickname;
    int sex = 0; ///< 1 boy, 0 girl.
    Time createdAt = 0;
    int level = 1;
    int exp = 0; ///< Towards the next level.
    int vip = 0;
    int recharged = 0; ///< Diamonds ever bought, from which the VIP level follows.

    void fields(Fields& field);
};

class Hero : public Saved {
public:
    Hero(Database& database, Area& area, HeroRow row);

    Area& area;
    const Tables& tables;
    Random& random;
    const Time now;

    Id id() const;
    /// The short number by which players find each other.
    int key() const { return m_row.key; }
    int account() const { return m_row.account; }
    bool isResident() const { return m_row.account == 0; }

    Identity& identity() { return state<Identity>(); }
    int level() { return identity().level; }
    const PlayerBase& levelInfo() { return tables.m_playerBaseMap[level()]; }
    const VipInfo& vipInfo() { return tables.m_vipInfoMap[identity().vip]; }
    /// Whether the hero has the level that a setting such as "SkipLevelLimit" names.
    bool hasLevelFor(const std::string& setting) { return level() >= tables.intSetting(setting); }

    /// For an item or a mail; no two things on the server ever share an id.
    Id newId();

    /// Counters by name, for what needs no state of its own: `++hero.daily("power.bought")`.
    int& daily(const std::string& name) { return counter(name, dayOf(now)); }
    int& lifetime(const std::string& name) { return counter(name, 0); }
    /// Starts again at 0 whenever `period` changes.
    int& counter(const std::string& name, std::int64_t period);

private:
    friend class Area;

    HeroRow m_row;
};

} // namespace qen::server
