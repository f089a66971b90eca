// What a hero brings to a fight, worked out from level, worn equipment, suits, mounted stones, talents and skill.
#pragma once

#include <json/value.h>

#include <map>

namespace qen {
class StaticData;
struct Monster;
} // namespace qen

namespace qen::server {

class Hero;
struct Piece;

struct Stats {
    int atk = 0;
    int matk = 0;
    int def = 0;
    int mdef = 0;
    int hp = 0;

    Stats& operator+=(const Stats& more);
};

/// Values by EffectDesc type.
using Effects = std::map<int, int>;

struct Figures {
    /// With every effect on the five already counted in.
    Stats stats;
    Effects effects;
    /// The one number that sums it all up, "fc" to the client.
    int might = 0;
};

Figures figuresOf(Hero& hero);
/// At its level and grade, by the very arithmetic of the client's preview.
Stats statsOf(const StaticData& tables, const Piece& piece);
Stats statsOf(const Monster& monster);

/// Writes "atk", "matk", "def", "mdef" and "hp".
void addStats(Json::Value& json, const Stats& stats);
Json::Value effectsJson(const Effects& effects);

} // namespace qen::server
