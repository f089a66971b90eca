/*
 * Works out from the player's stored entries whose turn it is and what the next raise takes. The
 * result is a snapshot, to be built anew after a change.
 */
#include "growth/talent/TalentPage.h"

#include "core/GameManager.h"
#include "data/Items.h"
#include "data/StaticData.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {

const Talent& TalentPage::Seat::step() const
{
    return learnt ? tables().m_talentMap[talent.nextUpdate] : talent;
}

TalentPage::TalentPage(int number) : number(number)
{
    const JsonView entries = player().section("talents")[std::to_string(number)];
    for (int index = 0; index < TalentsPerPage; ++index)
        seats.at(index) = {tables().m_talentMap[codeOf(entries[index])], !entries[index]["demo"].asBool()};

    // Unlearnt seats come first, as false sorts before true, then lower indexes. Among equals the
    // first seat wins, so indexes 3, 3, 2, 2, 2 give the turn to the third.
    const auto turnOf = [](const Seat& seat) { return std::pair(seat.learnt, seat.talent.index); };
    const auto next = std::ranges::min_element(seats, {}, turnOf);
    qlty = std::max(next->talent.qlty, 1);
    if (next->talent.nextUpdate != 0) {
        current = static_cast<int>(next - seats.begin());
        roundsLeft = next->step().pile;
        cost = next->step().updateSbp;
    }
}

std::string TalentPage::format(int value) const
{
    return number == 1 ? std::to_string(value) : fmt::format("{:.1f}%", value / 10.0);
}

} // namespace qen
