// A won stage as the server hears of it, and what its answer changes in the player's state.
#pragma once

#include "core/BattleArgs.h"
#include "core/Request.h"

namespace qen {

struct StageWin {
    BattleResult result;
    /// A BattleMode.
    int mode = 0;
    /// What the fight cost.
    int power = 0;

    /// The finish request, which applies its reply.
    Request report() const;
    void apply(JsonView data) const;

private:
    void updatePointData(JsonView data) const;
    void openNextStage(JsonView next) const;
};

} // namespace qen
