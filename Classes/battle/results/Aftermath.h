// What the screens that follow a battle have in common.
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

/// A screen on which a tap anywhere moves on, once it has said so with setTouchEnabled().
class ResultScreen : public GameLayer {
public:
    bool onTouchBegan(const Touch&) override { return true; }
    bool takesTouchAt(Vec2) const override { return true; }

protected:
    /// Begins a showing: only the backdrop is there, and taps do nothing yet.
    void showBackdrop(std::string_view picture);
    void onExit() override;
};

/// On to the thanks for whoever assisted, or else back to the hub.
void leaveResults();

} // namespace qen
