// Offers the spare stones that fit a slot of an equipment. Its argument is [equipment id, slot index, the slot's effect
// type, id of the stone in it or 0], and a choice closes it with [SoulStonePicked, slot index, stone id].
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

class SoulstoneSelect : public Tips {
private:
    void onEnter() override;
    void gatherCandidates(int effectType, std::uint64_t inSlot);

    Json::Value m_candidates;
};

} // namespace qen
