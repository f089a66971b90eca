// The records of skills, talents and soul stones. Fields are named after their columns.
#pragma once

#include "data/csv/Cells.h"
#include "data/records/ItemRecords.h"

#include <string>
#include <vector>

namespace qen {

class Row;

/// One level of one SkillCate. In the six animation texts, "0" stands for none.
struct Skill {
    int code = 0;
    int cate = 0;
    int level = 0;
    std::string desc; ///< A format: triggerAmount, then those of hurtFixed, hurtAddition and the buff's value it has.
    std::string effectDesc;
    int buff = 0;          ///< 0 for none.
    int triggerAmount = 0; ///< The energy it needs.
    int hitSubs = 0;
    int hurtType = 0;
    int hurtFixed = 0;
    int hurtAddition = 0; ///< Per cent.
    std::string preAnimId;
    std::string preAnimName;
    std::string animId;
    std::string animName;
    std::string hitAnimId;
    std::string hitAnimName;
    int nextSkill = 0; ///< 0 at the highest level.
    int userLevel = 0;
    int updateCoins = 0; ///< Of the upgrade that reaches this level.
    int updateCny = 0;

    /// A skill's code is its category's, a multiple of 1000, plus its level.
    static constexpr int levelOf(int code) { return code % 1000; }
    static constexpr int cateOf(int code) { return code - levelOf(code); }
    void read(const Row& row);
};

struct SkillCate {
    int code = 0;
    std::string name;
    int qlty = 0;
    int triggerType = 0; ///< Energy comes from 0 every hit, 1 Perfects, 2 every hit but a Miss loses some.
    int skillBook = 0;   ///< The book that upgrades it.
    std::string icon;
    int levelLimit = 0;
    int initSkill = 0; ///< Its first level.
    int belong = 0;    ///< 0 for the skills that a hero can learn.

    void read(const Row& row);
};

struct SkillBook : ItemBase {
    std::string sellDesc;
    int sourceFragment = 0; ///< The Fragment that merges into it.
    int skill = 0;
    std::string sourceDesc;
    int whitePowder = 0;
    int goldenPowder = 0;
    int maxGoldenPowder = 0;
    std::vector<int> sourcePoints; ///< The stages where it drops.

    void read(const Row& row);
};

/// One level of one TalentCate.
struct Talent {
    int code = 0;
    int cate = 0;
    int qlty = 0;
    std::string icon;
    int level = 0;
    int index = 0;
    int userLevel = 0;
    int effectParam = 0;
    int updateSbp = 0;
    int nextTalent = 0; ///< Not 0: the board moves on to the next talent after a raise.
    int nextUpdate = 0; ///< The next level's record.
    bool last = false;
    int pile = 0; ///< Upgrade rounds left.
    int updatePrice = 0;
    int updateCny = 0;
    bool max = false;

    void read(const Row& row);
};

struct TalentCate {
    int code = 0;
    std::string name;
    std::string page;
    std::string desc;
    std::string detailDesc;
    int index = 0;
    int initTalent = 0; ///< Its first Talent.
    int effectType = 0;

    void read(const Row& row);
};

struct SoulStone {
    int code = 0;
    std::string name;
    std::string desc;
    int qlty = 0;
    int baseExp = 0; ///< What it is worth when devoured, on top of its own experience.
    std::string icon;
    int effectType = 0; ///< An EffectDesc type; the stone fits the slots of that type.

    void read(const Row& row);
};

/// The price of one hunt at a hunting position.
struct SoulStone_hunt {
    int pos = 0;
    int coins = 0;

    void read(const Row& row);
};

/// One level of one soul stone.
struct SoulStone_update {
    int code = 0;
    int level = 0;
    int exp = 0; ///< The total experience at which the level starts.
    int effectValue = 0;

    /// Both numbers side by side, so stone 12 at level 3 and stone 1 at level 23 share a key.
    static std::string keyOf(int code, int level) { return std::to_string(code) + std::to_string(level); }
    void read(const Row& row);
};

} // namespace qen
