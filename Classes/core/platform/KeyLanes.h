// What a screen implements so that a host with a keyboard can play its lanes: each key is a finger on one lane.
#pragma once

#include "engine/render/Geometry.h"

namespace qen {

class KeyLanes {
public:
    static constexpr int Count = 4;

    virtual ~KeyLanes() = default;

    /// Where the finger of a lane, from 0 at the left, comes down. Keys do nothing while a pop-up is open.
    virtual Vec2 keyPoint(int lane) const = 0;
};

} // namespace qen
