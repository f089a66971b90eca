/*
 * Works out returning power lazily: nothing ticks, but each read or change first goes through
 * recovered(), which adds the points due since `waitingSince` and moves that time on.
 */
#include "server/hero/Power.h"

#include "server/frame/Hero.h"
#include "server/hero/Deeds.h"

#include <algorithm>

namespace qen::server {
namespace {

constexpr int MaxPower = 9999;

struct Power {
    static constexpr const char* Name = "power";
    int points = 0;
    /// When the wait for the next point began; 0 while the power is full.
    Time waitingSince = 0;

    void fields(Fields& field)
    {
        field("points", points);
        field("waitingSince", waitingSince);
    }
};

Time timePerPoint(Hero& hero)
{
    // At least a second, since recovered() divides by it.
    return std::max(1, hero.tables.intSetting("powerCountDown")) * Second;
}

/// The power with every point added that has come back by now.
Power& recovered(Hero& hero)
{
    Power& power = hero.state<Power>();
    const int limit = hero.levelInfo().powerLimit;
    if (power.points < limit) {
        // A start that lies in the future would give negative points, so the wait begins afresh.
        if (power.waitingSince == 0 || power.waitingSince > hero.now)
            power.waitingSince = hero.now;
        const Time points = std::min<Time>((hero.now - power.waitingSince) / timePerPoint(hero), limit - power.points);
        power.points += static_cast<int>(points);
        // Moves on by whole points only, which keeps the remainder: at 300 seconds a point, 700
        // seconds give 2 points and leave 100 counted towards the third.
        power.waitingSince += points * timePerPoint(hero);
    }
    if (power.points >= limit)
        power.waitingSince = 0;
    return power;
}

void change(Hero& hero, int points)
{
    // Settles the points already due before the total changes.
    Power& power = recovered(hero);
    power.points = std::min(power.points + points, MaxPower);
    // Starts or ends the wait.
    recovered(hero);
}

} // namespace

int powerOf(Hero& hero)
{
    return recovered(hero).points;
}

bool isPowerFull(Hero& hero)
{
    return powerOf(hero) >= hero.levelInfo().powerLimit;
}

Time timeToNextPower(Hero& hero)
{
    return isPowerFull(hero) ? 0 : recovered(hero).waitingSince + timePerPoint(hero) - hero.now;
}

void addPower(Hero& hero, int points)
{
    // A negative amount adds nothing, and the upper bound keeps the sum from overflowing.
    change(hero, std::clamp(points, 0, MaxPower));
}

void spendPower(Hero& hero, int points, Rc lacking)
{
    require(powerOf(hero) >= points, lacking);
    change(hero, -points);
    record(hero, Deeds::PowerSpent, points);
}

} // namespace qen::server
