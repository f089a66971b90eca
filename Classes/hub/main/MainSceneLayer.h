// The base of every screen that the main scene hosts between its bars. hub().replaceLayer() switches between them.
// An override of onExit() calls the one here.
#pragma once

#include "core/Roles.h"

namespace qen {

class MainSceneLayer : public GameLayer {
public:
    /// The player's attributes changed, and the top bar shows the new ones already.
    virtual void updateLayerData() {}

protected:
    /// The argument is for one showing: a layer that comes back after a battle has none.
    void onExit() override { GameLayer::setEnterArg({}); }
};

} // namespace qen
