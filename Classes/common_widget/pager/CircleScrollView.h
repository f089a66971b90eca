// A ring of cells seen in perspective. A finger spins it, and it settles with one cell in front.
#pragma once

#include "engine/scene/Layer.h"

namespace qen {

class CircleScrollViewDelegate {
public:
    virtual ~CircleScrollViewDelegate() = default;

    /// The ring has all but settled with this cell in front.
    virtual void onScrollEnd(int /*index*/, Node& /*cell*/) {}
    /// Every frame. `depth` is 0 in front and 0.6 at the back.
    virtual void onUpdateCell(int /*index*/, Node& /*cell*/, float /*depth*/) {}
};

class CircleScrollView : public Layer {
public:
    /// The delegate is not owned and may be null.
    CircleScrollView(CircleScrollViewDelegate* delegate, Size size);
    void init() override;

    void addCell(const NodePtr& cell);
    int getCellCount() const { return static_cast<int>(m_cells.size()); }

    void turnPrev() { settleAt(m_target - step()); }
    void turnNext() { settleAt(m_target + step()); }
    /// Entering the stage resets the ring, so this comes after that.
    void goToCellForIndexWithoutAnim(int index);
    /// The cell that is in front at that angle of the ring.
    int radianToIndex(float angle) const;

    bool takesTouchAt(Vec2 point) const override { return isShown() && isHit(point); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

protected:
    void onEnter() override;
    void update(float dt) override;

private:
    /// The angle between neighbours; 0 without cells.
    float step() const;
    void settleAt(float angle);
    void layOutCells();

    CircleScrollViewDelegate* m_delegate;
    NodePtr m_container;
    std::vector<NodePtr> m_cells;
    Size m_largestCell{1, 1};

    /// In radians.
    float m_angle = 0;
    float m_target = 0;
    /// The finger's smoothed speed, in points a move.
    float m_velocity = 0;
    bool m_dragging = false;
    bool m_scrollEndReported = false;
};

} // namespace qen
