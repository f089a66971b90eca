// The records of equipment and of the other things in the bag. Fields are named after their columns.
#pragma once

#include "data/csv/Cells.h"

#include <string>
#include <vector>

namespace qen {

class Row;

/// The columns that every kind of thing in the bag has but equipment: what it is, looks like and sells for.
struct ItemBase {
    int code = 0;
    std::string name;
    std::string desc;
    int qlty = 0;
    int sellCoins = 0;
    std::string icon;

    void read(const Row& row);
};

/// At level l an attribute is (growth x the EquipmentUpdate factor of l + base) x the grade's factor.
struct Equipment {
    int code = 0;
    std::string name;
    int qlty = 0;
    int userLevel = 0;
    int bodyPos = 0; ///< 0 to 5.
    int baseSellCoins = 0;
    int updateCoins = 0; ///< Of a level-up, before the next level's factor.
    int baseSellMgps = 0;
    int updateMgps = 0;
    std::string icon;
    std::vector<int> slot; ///< For each soul-stone slot, the effect type that it accepts.
    int atk = 0;           ///< Growth, as are the next four.
    int matk = 0;
    int def = 0;
    int mdef = 0;
    int hp = 0;
    int baseAtk = 0;
    int baseMatk = 0;
    int baseDef = 0;
    int baseMdef = 0;
    int baseHp = 0;
    int score = 0;
    std::string whitePowder;
    std::string maxGoldenPowder;
    std::string sellDesc;
    int sourceFragment = 0; ///< The Fragment that merges into it.
    std::string sourceDesc;
    std::vector<int> attachList;   ///< For each slot, the lowest grade at which it is open; from the grades' table.
    std::vector<int> sourcePoints; ///< The stages where it drops.

    void read(const Row& row);
};

/// One grade ("attach") of one equipment. The costs are those of reaching it.
struct EquipmentAttach {
    int key = 0;
    int attach = 0;
    float atk = 0; ///< A factor, as are the next four.
    float matk = 0;
    float def = 0;
    float mdef = 0;
    float hp = 0;
    int coins = 0;
    bool equipment = false; ///< The grade-up also consumes an equipment.
    std::vector<SubItem> stuffs;
    int slot = 0;        ///< How many soul-stone slots are open.
    int updateLimit = 0; ///< The highest equipment level.
    int levelLimit = 0;  ///< The player level needed.
    int rebirthCny = 0;

    static int keyOf(int code, int attach) { return static_cast<int>(code * 100LL + attach); }
    void read(const Row& row);
};

/// The factors of one equipment level, for attribute growth and for the cost of the level-up.
struct EquipmentUpdate {
    int level = 0;
    float atk = 0;
    float matk = 0;
    float def = 0;
    float mdef = 0;
    float hp = 0;
    float coins = 0;
    float mgps = 0;

    void read(const Row& row);
};

/// How an equipment of one quality and body position becomes a suit piece, and then an upgraded one.
struct EquipmentSuitRecipe {
    int qlty = 0;
    std::string name; ///< Goes before the equipment's name.
    std::vector<SubItem> stuffs;
    int coins = 0;
    std::string updateName;
    std::vector<SubItem> updateStuffs;
    int updateCoins = 0;
    int bodyPos = 0;

    static int keyOf(int qlty, int bodyPos) { return static_cast<int>(qlty * 10LL + bodyPos); }
    void read(const Row& row);
};

struct EquipmentSuitEffect {
    int qlty = 0;
    int size = 0; ///< Suit pieces worn, 2 to 6.
    std::vector<Effect> effects;
    std::vector<Effect> updateEffects;

    static int keyOf(int qlty, int size) { return static_cast<int>(qlty * 10LL + size); }
    void read(const Row& row);
};

struct Fragment {
    int code = 0;
    std::string name;
    std::string desc;
    int itemCode = 0; ///< What it merges into.
    ItemType itemType = ItemType::Skill;
    int sellCoins = 0;
    int size = 0; ///< Fragments needed for a merge.
    int mergeCoins = 0;

    void read(const Row& row);
};

/// A universal item, which stands in for another of its type and quality.
struct Alimighty : ItemBase {
    ItemType itemType = ItemType::Skill;

    void read(const Row& row);
};

struct PowerMedicine : ItemBase {
    int power = 0;

    void read(const Row& row);
};

/// A material of grade-ups and suits.
struct MonsterSoul : ItemBase {};

struct TreasureBox : ItemBase {
    int key = 0; ///< The TreasureKey that opens it.
    int dropType = 0;
    int size = 0;

    void read(const Row& row);
};

struct TreasureKey : ItemBase {};

} // namespace qen
