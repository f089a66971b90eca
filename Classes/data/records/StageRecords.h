// The records of stages ("points"), worlds, monsters and battles. Fields are named after their columns.
#pragma once

#include "data/csv/Cells.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qen {

class Row;

/// The kinds of stage, as PointBase::type holds them.
namespace PointType {
constexpr int Normal = 1;
constexpr int Hard = 2;
constexpr int Activity = 3;
constexpr int Challenge = 4;
} // namespace PointType

/// What the stages of all three tables have in common.
struct PointBase {
    int code = 0;
    int world = 0;
    int map = 0;
    int next = 0; ///< The stage that follows.
    std::string name;
    int index = -1; ///< Its position within its map.
    int power = 0;  ///< What a fight costs.
    int type = 0;   ///< A PointType.
    int totalScore = 0;
    int levelLimit = 0;
    int playLimit = 0;
    int monster = 0;
    std::vector<SubItem> rewardTips; ///< The rewards shown before the fight.
    std::string songId;              ///< The song's package.
    std::string songKeyId;           ///< The chart's package.
    std::string backgroundImg;
    std::string loadingImg;
};

/// A normal or a hard stage.
struct PointNormal : PointBase {
    void read(const Row& row);
};

struct PointActivity : PointBase {
    int activityIndex = 0; ///< The activity's kind, 1 to 3.

    void read(const Row& row);
};

struct PointChallenge : PointBase {
    int challengeType = 0;
    bool coinsPoint = false;

    void read(const Row& row);
};

struct WorldNormal {
    int code = 0;
    std::string name;
    int type = 0;
    int index = 0;
    int userLevel = 0;
    int maxSbp = 0;
    std::string backgroudImg;

    void read(const Row& row);
};

struct MapNormal {
    int code = 0;
    std::string name;
    int type = 0;
    int world = 0;
    int index = 0;
    int maxSbp = 0;

    void read(const Row& row);
};

struct MapActivity {
    int code = 0;
    std::string name;
    std::string durDesc; ///< Says when it is open.
    int activityType = 0;
    int levelLimit = 0;
    int playLimit = 0;
    int index = 0;

    void read(const Row& row);
};

/// The description and rewards of a special stage, found by the name of its position.
struct PointDesc {
    std::string positon;
    std::string desc;
    std::vector<SubItem> rewards;

    void read(const Row& row);
};

struct Monster {
    /// The type of a monster that starts its battle at 0 HP.
    static constexpr int BonusType = 2;

    int code = 0;
    std::string name;
    std::string detail;
    int fc = 0; ///< Fighting capacity.
    int type = 0;
    int level = 0;
    int exp = 0;
    int coins = 0;
    int lootCoins = 0;
    int atk = 0;
    int matk = 0;
    int def = 0;
    int mdef = 0;
    int hp = 0;
    int atkFight = 0; ///< The Skill whose animations show its normal attack.
    int skill = 0;
    int roundSkill = 0; ///< 0 for none.
    std::string icon;
    int qlty = 0;
    std::string figure; ///< Its animation.
    std::vector<SubItem> drops;

    void read(const Row& row);
};

/// A monster's skill that runs for whole rounds, until the player breaks it.
struct RoundSkill {
    enum class RemoveType {
        None = 0,
        Combo = 1,
        PerfectCount = 2,
        HitCount = 3,
        TotalDamage = 4,
        SkillDamage = 5,
        SkillCasts = 6,
        SingleHitDamage = 7,
    };

    int code = 0;
    std::string sysName;
    std::string icon;
    std::string desc; ///< A format: a line break, then removeValue.
    int triggerType = 0;
    std::uint32_t triggerRound = 0; ///< The bitOf() of every round in which it starts.
    std::uint32_t effectType = 0;   ///< The bitOf() of its effect's type.
    int effectValue = 0;
    RemoveType removeType = RemoveType::None; ///< What breaks it.
    int removeValue = 0;                      ///< How much of that it takes.
    bool active = false;                      ///< Set in the battle's own copy while the skill runs.

    static constexpr std::uint32_t bitOf(int number) { return number >= 1 && number <= 32 ? 1U << (number - 1) : 0; }
    bool triggersIn(int round) const { return (triggerRound & bitOf(round)) != 0; }
    void read(const Row& row);
};

struct Buff {
    int code = 0;
    std::string name;
    std::string desc;
    Effect effect;
    int holdout = 0;

    void read(const Row& row);
};

/// How the numbers of one effect type are shown.
struct EffectDesc {
    int type = 0;
    std::string desc; ///< A format with one number.
    std::string typeDesc;
    std::string typeName;
    std::string descColor; ///< Like desc, with colour markup.
    int dataType = 0;
    int usingType = 0; ///< Not 0: listed in the role details.

    bool isInTenths() const { return dataType == 1; }
    /// Fills a format such as desc with an effect value: a decimal for a value in tenths, else an integer.
    std::string format(std::string_view pattern, int value) const;
    void read(const Row& row);
};

/// What a floor of the challenge tower drops.
struct BattleDrop {
    int plies = 0; ///< The floor.
    int coins = 0;
    int dropsNum = 0;

    void read(const Row& row);
};

/// The reward for the ranks from start to end.
struct ChallengeReward {
    int index = 0;
    int start = 0;
    int end = 0;
    std::vector<SubItem> rewards;

    void read(const Row& row);
};

/// One player level.
struct PlayerBase {
    int level = 0;
    int exp = 0; ///< Needed to reach it from the level before.
    int friendLimit = 0;
    int powerLimit = 0;

    void read(const Row& row);
};

} // namespace qen
