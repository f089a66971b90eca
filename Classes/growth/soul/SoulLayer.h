// The soul bag: every stone that the hero owns.
#pragma once

#include "growth/soul/SoulScreen.h"

namespace qen {

class SoulLayer : public SoulScreen {
private:
    void onEnter() override;

    Json::Value m_stones;
};

} // namespace qen
