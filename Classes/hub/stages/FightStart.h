// What every way into a battle has in common: the reasons why a fight is refused, and the step to the loading screen.
#pragma once

#include "data/records/StageRecords.h"
#include "engine/io/Json.h"

#include <cstdint>
#include <string_view>

namespace qen {

/// The server's result codes, which the client's own checks use too.
enum class FightRefusal {
    PowerLack = 501,
    BagLack = 502,
    StageLocked = 503,
    TryLack = 504,
    WrongData = 506,
    LevelLack = 507,
    TimeLack = 508,
};

/// Tells the player. Answers false, and shows nothing, for a code that is none of the above.
bool showFightRefusal(FightRefusal refusal);

struct FightStart {
    int stageCode = 0;
    /// The hero's best on that stage so far.
    int grade = 0;
    /// On a tower floor.
    std::uint64_t defenderId = 0;
    /// The hub's layer that waits for the hero to come back.
    std::string_view returnLayer;
};

/// Sets the fight up from the data of a prepare reply and leaves the hub for the loading screen.
void startFight(const FightStart& fight, JsonView prepared);

} // namespace qen
