// Takes the touches while the player waits for the server, and shows a spinner when that takes more than a moment.
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

class ConnectingLayer : public PopLayer {
public:
    void init() override;

protected:
    void onEnter() override;
    void onExit() override { removeAllChildren(); }
};

} // namespace qen
