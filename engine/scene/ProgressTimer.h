// Shows a share of a picture: as a bar that grows along one axis, or as a sector that sweeps round like a clock's hand.
#pragma once

#include "engine/scene/Sprite.h"

namespace qen {

class ProgressTimer : public Sprite {
public:
    enum class Type { Bar, Radial };

    explicit ProgressTimer(std::string_view picture = {}, Type type = Type::Bar);

    float percent() const { return m_percent; }
    void setPercent(float percent);
    /// Where a bar grows from, as a share of the size: (0, 0) from the left or bottom, (1, 1) from the right or top.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// Along which axis a bar grows: (1, 0) sideways, (0, 1) upright.
    void setBarChangeRate(Vec2 rate) { m_changeRate = rate; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawBar(Renderer& renderer, const DrawState& state) const;
    void drawSector(Renderer& renderer, const DrawState& state) const;

    Type m_type;
    float m_percent = 0;
    Vec2 m_midpoint{};
    Vec2 m_changeRate{1, 0};
};

/// Runs on a ProgressTimer.
Action progressTo(float seconds, float percent);

} // namespace qen
