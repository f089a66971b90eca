/*
 * Sums up a hero's fighting strength. The level's own stats come first, then each worn piece adds
 * its stats directly, while its stones, the suits and the talents only collect values by effect
 * type in one shared map. Once that map is complete, its effects on the five stats are worked in,
 * and the might is taken from the result.
 */
#include "server/hero/Figures.h"

#include "server/frame/Reply.h"
#include "server/hero/Gear.h"
#include "server/hero/Learning.h"
#include "server/hero/Stones.h"

#include <algorithm>

namespace qen::server {
namespace {

/// Each stat with the effect types that add to it and that raise it by per cent.
struct StatEffects {
    int Stats::*stat;
    int flat;
    int percent;
};
// Also what operator+= walks, so a stat left out here would be neither summed nor raised by
// effects.
constexpr StatEffects StatEffectTypes[] = {
    {&Stats::atk, 1, 7}, {&Stats::def, 2, 8}, {&Stats::matk, 3, 9}, {&Stats::mdef, 4, 10}, {&Stats::hp, 5, 11}};

constexpr int MightPerSkillStep = 20;

struct LevelStats : Stats {
    static constexpr const char* File = "user_update.csv";
    static constexpr const char* Key = "level";

    void read(const Row& row)
    {
        row.get("atk", atk);
        row.get("matk", matk);
        row.get("def", def);
        row.get("mdef", mdef);
        row.get("hp", hp);
    }
};

// An empty slot, which holds 0, adds nothing, nor does an id that no stone of the hero has.
void addStones(Hero& hero, const Piece& piece, Effects& effects)
{
    for (const Id id : piece.slots) {
        if (const Stone* stone = id == 0 ? nullptr : findStone(hero, id)) {
            const auto& level = hero.tables.m_soulStoneUpdateMap[SoulStone_update::keyOf(stone->code, stone->level)];
            effects[hero.tables.m_soulStoneMap[stone->code].effectType] += level.effectValue;
        }
    }
}

/// Suit pieces of one quality unlock an effect for each size they reach: the better one where the upgraded reach it.
void addSuits(Hero& hero, const std::vector<const Piece*>& worn, Effects& effects)
{
    for (const EquipmentSuitEffect& suit : hero.tables.m_equipmentSuitEffectMap) {
        // Upgraded ranks above Built, so three upgraded pieces and one built reach a size of 4 as
        // Built but not as Upgraded, which gives the plain effects.
        const auto reaches = [&](Suit stage) {
            return std::ranges::count_if(worn, [&](const Piece* piece) {
                       return piece->suit >= stage && hero.tables.m_equipmentMap[piece->code].qlty == suit.qlty;
                   }) >= suit.size;
        };
        if (!reaches(Suit::Built))
            continue;
        for (const Effect& effect : reaches(Suit::Upgraded) ? suit.updateEffects : suit.effects)
            effects[effect.type] += effect.value;
    }
}

void addTalents(Hero& hero, Effects& effects)
{
    for (const auto& [category, code] : hero.state<Talents>().reached)
        effects[hero.tables.m_talentCateMap[category].effectType] += hero.tables.m_talentMap[code].effectParam;
}

// Looks without inserting, so that asking for an absent type leaves no zero entry in the effects.
int valueOf(const Effects& effects, int type)
{
    return effects.contains(type) ? effects.at(type) : 0;
}

// With atk and matk summing to 100, def and mdef to 50 and hp at 501, the stats give 300 + 100 +
// 250 = 650; a chosen skill of level 3 and quality 2 adds 20 * 3 * 2 = 120.
int mightOf(Hero& hero, const Stats& stats)
{
    int might = 3 * (stats.atk + stats.matk) + 2 * (stats.def + stats.mdef) + stats.hp / 2;
    if (const LearntSkill* chosen = chosenSkill(hero)) {
        const Skill& skill = hero.tables.m_skillMap[chosen->code];
        might += MightPerSkillStep * skill.level * hero.tables.m_skillCateMap[skill.cate].qlty;
    }
    return might;
}

} // namespace

Stats& Stats::operator+=(const Stats& more)
{
    for (const StatEffects& types : StatEffectTypes)
        this->*types.stat += more.*types.stat;
    return *this;
}

Figures figuresOf(Hero& hero)
{
    Figures figures{.stats = hero.tables.own<LevelStats>()[hero.level()]};
    const std::vector<const Piece*> worn = wornPieces(hero);
    for (const Piece* piece : worn) {
        figures.stats += statsOf(hero.tables, *piece);
        addStones(hero, *piece, figures.effects);
    }
    addSuits(hero, worn, figures.effects);
    addTalents(hero, figures.effects);

    for (const StatEffects& types : StatEffectTypes) {
        int& stat = figures.stats.*types.stat;
        // Flat before per cent, so the percentage also raises the flat gain: 100 with 10 flat and
        // 15 per cent becomes 110, then 110 + 16 = 126.
        stat += valueOf(figures.effects, types.flat);
        stat += stat * valueOf(figures.effects, types.percent) / 100;
    }
    figures.might = mightOf(hero, figures.stats);
    return figures;
}

Stats statsOf(const StaticData& tables, const Piece& piece)
{
    const Equipment& record = tables.m_equipmentMap[piece.code];
    const EquipmentUpdate& level = tables.m_equipmentUpdateMap[piece.level];
    const EquipmentAttach& grade = tables.m_equipmentAttachMap[EquipmentAttach::keyOf(piece.code, piece.attach)];
    // Cuts off the fraction once, at the very end: growth 10 at level factor 1.5 with base 20 and
    // grade factor 1.5 gives 52.5, hence 52.
    const auto stat = [](int growth, float levelFactor, int base, float gradeFactor) {
        return static_cast<int>((static_cast<float>(growth) * levelFactor + static_cast<float>(base)) * gradeFactor);
    };
    return {.atk = stat(record.atk, level.atk, record.baseAtk, grade.atk),
            .matk = stat(record.matk, level.matk, record.baseMatk, grade.matk),
            .def = stat(record.def, level.def, record.baseDef, grade.def),
            .mdef = stat(record.mdef, level.mdef, record.baseMdef, grade.mdef),
            .hp = stat(record.hp, level.hp, record.baseHp, grade.hp)};
}

Stats statsOf(const Monster& monster)
{
    // By position, so this must follow the order of the members of Stats.
    return {monster.atk, monster.matk, monster.def, monster.mdef, monster.hp};
}

void addStats(Json::Value& json, const Stats& stats)
{
    json["atk"] = stats.atk;
    json["matk"] = stats.matk;
    json["def"] = stats.def;
    json["mdef"] = stats.mdef;
    json["hp"] = stats.hp;
}

Json::Value effectsJson(const Effects& effects)
{
    Json::Value json = object();
    for (const auto& [type, value] : effects)
        json[std::to_string(type)] = value;
    return json;
}

} // namespace qen::server
