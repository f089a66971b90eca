// A finger on the screen, and what a node overrides to hear of it.
#pragma once

#include "engine/render/Geometry.h"

#include <span>

namespace qen {

/// Positions are design points on the screen.
struct Touch {
    int id = 0;
    Vec2 position{};
    Vec2 previous{};
    Vec2 start{};
    /// Made by the game itself, as when the guide passes a tap on.
    bool replayed = false;

    Vec2 delta() const { return position - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class TouchMode {
    /// Is asked for each touch whether it wants it; nobody later hears of a touch it takes.
    Swallowing,
    /// As Swallowing, but later listeners are asked too.
    Sharing,
    /// Hears of all touches that nobody swallowed, together.
    AllAtOnce,
};

class TouchListener {
public:
    virtual ~TouchListener() = default;

    /// Answers whether to take the touch. Only then do its moves and its end follow.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    virtual void onTouchesBegan(std::span<const Touch>) {}
    virtual void onTouchesMoved(std::span<const Touch>) {}
    virtual void onTouchesEnded(std::span<const Touch>) {}
    virtual void onTouchesCancelled(std::span<const Touch>) {}

    /// What onTouchBegan would answer for a touch there, without acting on it.
    virtual bool takesTouchAt(Vec2) const { return false; }
};

} // namespace qen
