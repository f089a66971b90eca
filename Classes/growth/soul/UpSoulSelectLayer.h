// Lets the player choose the stone that "UpSoulLayer" is to upgrade. Its argument is [JSON stones, JSON of the stone
// chosen so far].
#pragma once

#include "growth/soul/SoulScreen.h"

namespace qen {

class UpSoulSelectLayer : public SoulScreen {
private:
    void onEnter() override;

    Json::Value m_stones;
};

} // namespace qen
