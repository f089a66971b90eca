// The growth menu: six doors to the ways of getting stronger, each locked until the hero is ready for it.
#pragma once

#include "hub/main/MainSceneLayer.h"

namespace qen {

class GrowthLayer : public MainSceneLayer {
private:
    void onEnter() override;
    void onExit() override;
};

} // namespace qen
