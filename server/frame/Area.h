// One area as one request sees it: its heroes, its dice, the time, and the state that all its heroes share.
// States reach the database only through save().
#pragma once

#include "server/frame/Hero.h"

#include <deque>

namespace qen::server {

class Area : public Saved {
public:
    Area(Database& database, const Tables& tables, int number, std::uint64_t seed, Time now);

    const Tables& tables;
    const Time now;
    Random random;

    /// Players and residents, oldest first. Walking them is cheap: only the states asked for are read.
    std::deque<Hero>& heroes() { return m_heroes; }
    /// Null when the area has no such hero.
    Hero* findHero(Id id);
    Hero* findHeroByKey(int key);
    Hero* findHeroOf(int account);

    bool isNicknameTaken(const std::string& nickname);
    /// A hero of level 1 who owns nothing; account 0 makes a resident.
    Hero& addHero(int account, const std::string& nickname, int sex);

    /// Writes every state that changed; true when there was one.
    bool save();

private:
    Database& m_database;
    int m_number;
    std::deque<Hero> m_heroes;
};

} // namespace qen::server
