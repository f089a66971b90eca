// A stage light: a beam of drifting haze, drawn by a shader. It grows livelier with the combo and flares with each hit.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace qen {

/// The lamp is at its origin, and it shines upwards until it is turned.
class EffectLight : public Node {
public:
    EffectLight();
    void init() override { scheduleUpdate(); }

    /// The light level, from -1 to 11.
    void setState(int favor);
    void addSpeed();
    /// The beam's colour at the highest light level, and at the lowest.
    void setColors(Color excited, Color calm);

protected:
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    const Picture& m_mask;
    const Picture& m_noise;
    float m_phase;
    float m_level = 1;
    float m_boost = 0;
    float m_limit = 4;
    Color m_excited;
    Color m_calm;
};

} // namespace qen
