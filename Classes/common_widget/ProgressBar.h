// A progress bar made of one picture.
#pragma once

#include "engine/scene/ProgressTimer.h"

namespace qen {

/// Centred on its position, and empty at first.
class ProgressBar : public Node {
public:
    /// `growth.x` is 1 for a bar that grows sideways and 0 for an upright one; `growth.y` is 0 when it grows from the
    /// left or bottom and 1 from the right or top.
    ProgressBar(std::string_view picture, Vec2 growth) : m_timer(make<ProgressTimer>(picture))
    {
        m_timer->setBarChangeRate({growth.x, growth.x == 0 ? 1 : 0});
        m_timer->setMidpoint({growth.y, growth.y});
    }
    void init() override { addChild(m_timer); }

    float getPercent() const { return m_timer->percent(); }
    void setPercent(float percent) { m_timer->setPercent(percent); }
    void progressTo(float percent, float seconds) { m_timer->runAction(qen::progressTo(seconds, percent), "progress"); }
    void stop() { m_timer->stopAllActions(); }
    Sprite& getSprite() const { return *m_timer; }
    ProgressTimer& getProgressTimer() const { return *m_timer; }

private:
    std::shared_ptr<ProgressTimer> m_timer;
};

} // namespace qen
