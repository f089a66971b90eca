// What the screens around a battle hand to each other: the way in, the answers of its pop-ups, and its figures.
#pragma once

#include "engine/scene/Value.h"

#include <cstdint>
#include <string>

namespace qen {

/// The level code of the tutorial battle, which cannot be left.
constexpr const char* TutorialLevelCode = "60000000";

/// The enter argument of "SongLoadScene", which leads into the fight that the player's state has set up.
struct SongLoadArgs {
    std::string song;
    std::string chart;

    Value boxed() const { return Value::array(song, chart); }
    static SongLoadArgs of(const Value& boxed) { return {boxed[0].asString(), boxed[1].asString()}; }
};

/// The enter argument of "GameScene": the base names of two files in the writable directory.
struct BattleEnterArgs {
    std::string audio;
    std::string chart;
    int loadingMs = 0;

    Value boxed() const { return Value::array(audio, chart, loadingMs); }
    static BattleEnterArgs of(const Value& boxed)
    {
        return {boxed[0].asString(), boxed[1].asString(), boxed[2].asInt()};
    }
};

/// What a pop-up over the battle hands back.
enum class BattlePopCode {
    Cancel = 0,
    Revive = 1,
    GiveUp = 2,
    Resume = 3,
    Exit = 5,
    OpeningDialogueOver = 100,
    ClosingDialogueOver = 101,
    /// The revive pop-up's four recommendations.
    GoStrengthen = 300,
    GoSkillUpdate = 301,
    GoShop = 302,
    GoTalent = 303,
};

/// The pop-up "DialogLayer", which is pushed with the key of a dialogue: a level code, '_', and 0 or 1.
struct DialogueSource {
    virtual ~DialogueSource() = default;
    virtual bool hasDialog(const std::string& key) = 0;
};

/// The enter argument of "AccountScene" and "CCAccountScene".
struct BattleResult {
    int score = 0;
    int cool = 0;
    int good = 0;
    int perfect = 0;
    int maxCombo = 0;
    int miss = 0;
    int reward = 0;
    int physicalDamage = 0;
    int magicDamage = 0;
    int damageTaken = 0;
    int rewardAndScore = 0;
    int bonusGold = 0;
    int stageCode = 0;
    int rounds = 0;
    /// 0 when nobody assisted.
    std::uint64_t friendId = 0;
    int totalDamage = 0;
    int skillCasts = 0;
    std::string seed;

    /// An array of the members in their order.
    Value boxed() const;
    static BattleResult of(const Value& boxed);
    bool operator==(const BattleResult&) const = default;
};

} // namespace qen
