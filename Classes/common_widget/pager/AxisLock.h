// For a list on a pager's page: give both an AxisLock as their touch-event function, and a drag then either scrolls
// the list or turns the page, whichever way it started.
#pragma once

#include "engine/input/Touch.h"

#include <cmath>
#include <optional>

namespace qen {

class AxisLock {
public:
    void operator()(Touch* touch)
    {
        if (!touch)
            return m_axis.reset();
        const Vec2 travel = touch->position - touch->start;
        if (!m_axis && std::hypot(travel.x, travel.y) > LockDistance)
            m_axis = std::abs(travel.y) > std::abs(travel.x) ? Vec2(0, 1) : Vec2(1, 0);
        if (m_axis)
            touch->position = touch->start + travel * *m_axis;
    }

private:
    static constexpr float LockDistance = 4;

    std::optional<Vec2> m_axis;
};

} // namespace qen
