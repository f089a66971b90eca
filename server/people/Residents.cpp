/*
 * Fills an area with the heroes of a fixed table, each given a past by promote, outfit and tour in
 * that order. Level and VIP level together decide the quality of the gear, while the nickname
 * seeds the dice that mix it. The hooks run in a second pass over the area.
 */
#include "server/people/Residents.h"

#include "server/frame/Feature.h"
#include "server/people/Career.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace qen::server {
namespace {

constexpr int Girl = 0;
constexpr int Boy = 1;

struct Resident {
    const char* nickname;
    int sex;
    int level;
    int vip;
};

constexpr Resident Residents[] = {
    {"Pip", Boy, 1, 0},      {"Hum", Girl, 2, 0},     {"Doremi", Girl, 3, 1}, {"Kazoo", Boy, 2, 0},
    {"Tick", Boy, 4, 0},     {"Piper", Girl, 5, 1},   {"Banjo", Boy, 6, 0},   {"Lark", Girl, 7, 0},
    {"Riff", Boy, 8, 2},     {"Celia", Girl, 10, 0},  {"Bongo", Boy, 11, 1},  {"Viola", Girl, 12, 0},
    {"Fuzz", Boy, 14, 3},    {"Wren", Girl, 15, 0},   {"Oboe", Boy, 17, 1},   {"Carol", Girl, 18, 2},
    {"Reed", Boy, 20, 0},    {"Lyra", Girl, 21, 4},   {"Bebop", Boy, 23, 1},  {"Minuet", Girl, 25, 3},
    {"Clef", Boy, 26, 0},    {"Salsa", Girl, 28, 5},  {"Rondo", Boy, 30, 2},  {"Chime", Girl, 31, 0},
    {"Tango", Boy, 33, 6},   {"Sonata", Girl, 35, 3}, {"Dub", Boy, 36, 1},    {"Harper", Girl, 38, 7},
    {"Presto", Boy, 40, 4},  {"Melody", Girl, 41, 2}, {"Forte", Boy, 43, 8},  {"Siren", Girl, 44, 5},
    {"Bolero", Boy, 46, 10}, {"Nova", Girl, 47, 6},   {"Tempo", Boy, 49, 9},  {"Diva", Girl, 50, 12},
};

constexpr int LevelsPerQuality = 11;

/// A start for the dice that is the same on every machine: FNV-1a of the nickname.
std::uint64_t diceOf(std::string_view nickname)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // The cast gives the same value whether char is signed or not, and the unsigned product simply
    // wraps at 64 bits.
    for (const char character : nickname)
        hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001b3ULL;
    return hash;
}
constexpr int BestQuality = 5;

} // namespace

void settleResidents(Area& area)
{
    for (const Resident& resident : Residents) {
        Hero& hero = area.addHero(0, resident.nickname, resident.sex);
        promote(hero, resident.level, resident.vip);
        // Dice of the resident's own, which leave the area's as they were.
        std::uint64_t position = diceOf(resident.nickname);
        Random mix(position);
        // Level 23 with VIP 1 gives 1 + 24 / 11 = 3; level 50 with VIP 12 would give 6 and is held
        // at 5.
        outfit(hero, std::min(1 + (resident.level + resident.vip) / LevelsPerQuality, BestQuality), &mix);
        // The talent comes from the area's dice, not from `mix`: at level 50 it lies between 75
        // and 95.
        tour(hero, area.tables.m_worldNormalMap.size(), area.random.between(50, 70) + resident.level / 2);
    }
    // Only now, so that a feature may look at all of them.
    for (Hero& hero : area.heroes())
        runHooks(&Feature::resident, hero);
}

} // namespace qen::server
