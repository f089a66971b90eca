/*
 * Loads an area's heroes and dice from the database, finds heroes among them, and writes changed
 * states back. The dice position lives in a saved state, so draws from the area's random are kept
 * only if save() follows them. New heroes get their row at once, while their identity waits for
 * save().
 */
#include "server/frame/Area.h"

#include <algorithm>

namespace qen::server {
namespace {

struct Dice {
    static constexpr const char* Name = "dice";
    std::uint64_t position = 0;

    void fields(Fields& field) { field("position", position); }
};

/// An area's dice start from the server's seed and its own number, and go on from where they were saved.
std::uint64_t& positionOf(Dice& dice, std::uint64_t seed, int area)
{
    if (dice.position == 0)
        dice.position = Random(seed).next() + static_cast<std::uint64_t>(area);
    return dice.position;
}

template <typename Value, typename Property>
Hero* findBy(std::deque<Hero>& heroes, Value value, Property property)
{
    const auto hero = std::ranges::find(heroes, value, property);
    return hero == heroes.end() ? nullptr : &*hero;
}

} // namespace

Area::Area(Database& database, const Tables& tables, int number, std::uint64_t seed, Time now)
    : Saved(database, number), tables(tables), now(now), random(positionOf(state<Dice>(), seed, number)),
      m_database(database), m_number(number)
{
    for (const HeroRow& row : database.heroesOf(number))
        m_heroes.emplace_back(database, *this, row);
}

Hero* Area::findHero(Id id)
{
    return findBy(m_heroes, id, &Hero::id);
}

Hero* Area::findHeroByKey(int key)
{
    return findBy(m_heroes, key, &Hero::key);
}

Hero* Area::findHeroOf(int account)
{
    return findBy(m_heroes, account, &Hero::account);
}

bool Area::isNicknameTaken(const std::string& nickname)
{
    return m_database.isNicknameTaken(m_number, nickname);
}

Hero& Area::addHero(int account, const std::string& nickname, int sex)
{
    // A deque keeps references to its elements valid when it grows at the end, so heroes already
    // handed out stay usable.
    Hero& hero = m_heroes.emplace_back(m_database, *this, m_database.addHero(m_number, account, nickname));
    hero.identity() = {.nickname = nickname, .sex = sex, .createdAt = now};
    return hero;
}

bool Area::save()
{
    bool changed = saveStates();
    // saveStates() stands left of the ||; the other way round, the first change would keep later
    // heroes from being written.
    for (Hero& hero : m_heroes)
        changed = hero.saveStates() || changed;
    return changed;
}

} // namespace qen::server
