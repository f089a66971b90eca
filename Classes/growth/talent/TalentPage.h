// One page of talents as the player's state has it now. Its five talents are raised in turn, round after round.
#pragma once

#include "data/records/GrowthRecords.h"

#include <array>
#include <optional>
#include <string>

namespace qen {

constexpr int TalentsPerPage = 5;

struct TalentPage {
    struct Seat {
        Talent talent;
        /// Until it is, `talent` is the level that the first raise brings.
        bool learnt = false;

        int value() const { return learnt ? talent.effectParam : 0; }
        /// The level that the next raise brings.
        const Talent& step() const;
    };

    explicit TalentPage(int number);

    /// Whole numbers on the first page, per cent on the second.
    std::string format(int value) const;

    int number;
    std::array<Seat, TalentsPerPage> seats;
    /// Whose turn it is; nobody's once the page is mastered.
    std::optional<int> current;
    int qlty = 1;
    int roundsLeft = 0;
    /// Of the next raise, in sbp.
    int cost = 0;
};

} // namespace qen
