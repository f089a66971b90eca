// What the hero has done on the stages and may still do there today, as the section "points" and the tables say it.
#pragma once

#include "data/records/StageRecords.h"
#include "engine/io/Json.h"
#include "hub/stages/FightEntryKind.h"

#include <algorithm>
#include <optional>
#include <string>

namespace qen {

/// What Monster::qlty can be.
namespace MonsterQuality {
constexpr int Common = 1;
constexpr int Elite = 2;
constexpr int Boss = 3;
} // namespace MonsterQuality

/// Today's fights on a stage, or on an activity map, whose stages share them.
struct Tries {
    /// 0 for a stage that can be fought any number of times.
    int limit = 0;
    int used = 0;
    int bought = 0;
    /// How often a day the VIP level may buy more; nothing where they are not for sale.
    std::optional<int> buyable;
    bool ofActivityMap = false;

    static Tries ofActivity(const std::string& map);

    int left() const { return std::max(limit - used, 0); }
    bool areUsedUp() const { return (limit > 0 || ofActivityMap) && left() == 0; }
    int buysLeft() const { return std::max(buyable.value_or(0) - bought, 0); }
};

/// A stage by its place in "points". It holds no progress itself, so it stays true while the player's state changes.
struct StagePlace {
    std::string key;
    std::string map;
    int index = 0;

    bool isActivity() const { return key == PointsKey::Activity; }
    int code() const;
    /// Null for a stage that the tables lack.
    const PointBase* record() const;
    /// The object with its "grade" and "sbp".
    JsonView progress() const;
    Tries tries() const;
    /// The object with the "playTimes" and "buyTimes" that count for it; null when the stage is gone.
    Json::Value* editCounters() const;
    /// Finds the stage again after a win, which may have put a new one in front of it.
    void follow(int stageCode);
};

FightEntryKind kindOfKey(const std::string& key);
/// How many of a map's stages have given their star.
int countStars(JsonView stages);
/// The same over all maps of a key.
int countStarsOfKey(const std::string& key);

} // namespace qen
