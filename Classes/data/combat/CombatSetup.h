// Everything a battle needs to know before it starts: the stage, its monster and the player's fighter.
#pragma once

#include "data/combat/Encrypt.h"
#include "data/records/StageRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qen {

/// What kind of stage a battle is fought on: the stage tables' kinds, which the combat set-up takes over.
namespace BattleMode = PointType;

/// One attack: how it is shown and what it deals. An empty animation name means none.
struct RemInfo {
    static constexpr int Magic = 0;
    static constexpr int Physical = 1;

    std::string animId;
    std::string animName;
    std::string hitAnimId;
    std::string hitAnimName;
    int hitSubs = 1; ///< The number of hits.
    EncryptInt hurtFixed;
    EncryptInt hurtAddition = 100; ///< Per cent.
    int hurtType = Magic;
    int code = 0; ///< The Skill whose animations these are.
};

struct BuffInfo {
    int type = 0;
    int param = 0;
    int target = 0;
};

struct SkillInfo {
    RemInfo rem;
    int triggerType = 0;
    EncryptInt triggerAmount = 1;
    int qlty = 0;
    std::string preAnimId;
    std::string preAnimName;
    std::vector<BuffInfo> buffs;
    std::string icon;
    std::string name;
};

/// A fighter. The battle changes the attributes and keeps the base values as they came.
struct Character {
    std::string name;
    EncryptInt atk, matk, def, mdef, hp;
    EncryptInt baseAtk, baseMatk, baseDef, baseMdef, baseHp;
    EncryptInt effect17;
    int isMonster = 0;
    int type = 1; ///< The Monster's type.
    SkillInfo skill;
    bool hasSkill = true;
};

struct PlayerInfo : Character {
    int sex = 0;
    EncryptInt coolToPerfectCount;
    EncryptInt goodToPerfectCount;
    EncryptInt missToPerfectCount;
    EncryptInt startCombo;
    EncryptInt energyCut0, energyCut1, energyCut2; ///< One for each trigger type of skill.
    EncryptInt comboKeptAfterMiss;
    EncryptInt coolToPerfectChance;
    EncryptInt goodToPerfectChance;
    EncryptInt missToPerfectChance;
    EncryptInt tapCritChance;
    EncryptInt holdCritChance;
    EncryptInt damageBonus;
    EncryptInt damageReduction;
    bool invulnerable = false;
};

struct MonsterInfo : Character {
    MonsterInfo() { isMonster = 1; }

    std::string figure;
    int qlty = 0;
    int lootCoins = 0;
    RemInfo rem;           ///< Its normal attack.
    RoundSkill roundSkill; ///< Only the numbers are filled.
};

struct LevelInfo {
    std::string songId;
    std::string songKeyId;
    std::string levelCode; ///< The stage's code.
    std::string loadingImg;
    std::string backgroundImg;
    int type = 0;     ///< A BattleMode.
    int grade = 0;    ///< The stage's grade before this fight.
    std::string seed; ///< Goes back to the server with the result.
    int power = 0;
    std::uint64_t targetId = 0; ///< The tower's defender; 0 outside the tower.
    int totalScore = 0;
    MonsterInfo monster;
};

} // namespace qen
