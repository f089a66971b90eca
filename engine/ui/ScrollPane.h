// A window on a larger container that a finger drags along one axis. It glides on after a flick and springs back from
// beyond its ends. It shares its touches, so the buttons in it still work. Placed by its bottom-left corner.
#pragma once

#include "engine/scene/Node.h"

#include <set>

namespace qen {

enum class ScrollDirection { Vertical, Horizontal };

class ScrollPane : public Node {
public:
    explicit ScrollPane(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);
    void init() override;

    /// The parent of whatever scrolls.
    Node& container() const { return *m_container; }
    ScrollDirection direction() const { return m_direction; }
    Size contentSize() const { return m_container->size(); }
    void setContentSize(Size size) { m_container->setSize(size); }
    /// For a vertical pane: makes the content reach from the view's top to its lowest child, and shows its start.
    void fitContent();

    /// The container's position: (0, 0) shows its bottom-left corner.
    Vec2 contentOffset() const { return m_container->position(); }
    /// Jumps there; from beyond the ends it springs back.
    void setContentOffset(Vec2 offset);
    /// The offsets that show the content's top or left, and its bottom or right.
    Vec2 startOffset() const;
    Vec2 endOffset() const;
    /// The nearest offset between the two.
    Vec2 clamped(Vec2 offset) const;

    /// One finger is down on the pane, whether or not it has moved.
    bool isDragging() const { return m_dragging; }
    /// Makes it hear of touches at the priority of the Layout that it is in, just before that layout's widgets.
    void followLayoutPriority() { m_followsLayout = true; }

    bool takesTouchAt(Vec2 point) const override { return isShown() && isHit(point); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    virtual void onScrolled() {}

    /// How far the content moves for each point that the finger does.
    void setDragRatio(float ratio) { m_dragRatio = ratio; }
    int touchCount() const { return static_cast<int>(m_touches.size()); }
    /// Whether the present touch has become a drag.
    bool hasMoved() const { return m_moved; }
    /// Ends a glide.
    void halt() { m_glide = {}; }

private:
    void scrollTo(Vec2 offset);
    void forget(const Touch& touch);

    NodePtr m_container;
    ScrollDirection m_direction;
    float m_dragRatio = 1;
    bool m_followsLayout = false;

    std::set<int> m_touches;
    Vec2 m_lastPoint{};
    bool m_dragging = false;
    bool m_moved = false;
    /// In points a sixtieth of a second, and what the finger has moved the content by since the last frame.
    Vec2 m_glide{};
    Vec2 m_dragged{};
};

} // namespace qen
