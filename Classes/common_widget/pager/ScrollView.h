// Horizontal pagers. They keep only the pages around the current one and have their owner refill the page node that
// wraps round: ScrollView three nodes, ScrollView5 five, and RecircleScrollView three that never come to an end.
#pragma once

#include "engine/scene/Layer.h"

#include <chrono>

namespace qen {

/// A page's content goes into `page`, whose origin is the page's middle.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void onCreateCell(int index, Node& page) = 0;
    virtual void onUpdateCell(int index, Node& page) = 0;
    /// Comes as the move to the page starts.
    virtual void onScrollEnd(int index, Node& page) = 0;
};

class ScrollView : public Layer {
public:
    ScrollView(ScrollViewDelegate& delegate, int pageCount) : ScrollView(delegate, pageCount, 1, false) {}
    void init() override;

    /// To be called once: sets the distance between the pages' middles and has the first pages created.
    virtual void setViewSize(Size size, int pageSize);
    virtual void turnPrePage() { turn(-1); }
    virtual void turnNextPage() { turn(+1); }
    /// Turns page by page, and reports each.
    void goToCellForIndex(int index);
    /// Jumps, and reports nothing.
    void goToCellForIndexWithoutAnim(int index);
    virtual void srollEnd();
    /// From 0 to the last page, in an endless pager too.
    int currentPage() const { return wrapped(m_current); }

    void enableClip(bool clip) { setClipping(clip); }
    /// Whether pages shrink as they leave the middle.
    void enbleScale(bool scale);
    void setMoveDuration(float seconds) { m_moveDuration = seconds; }
    /// Sees every move and end of a touch first, and may change it. Null says that the touch is over.
    void setTouchEventFunc(std::function<void(Touch*)> observer) { m_touchEventFunc = std::move(observer); }

    bool takesTouchAt(Vec2 point) const override { return isShown() && isHit(point); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// `reach` is the number of page nodes on either side of the current one.
    ScrollView(ScrollViewDelegate& delegate, int pageCount, int reach, bool endless);

    void onEnter() override;
    void update(float dt) override;

private:
    void turn(int step);
    void moveToCurrentPage();
    /// The node `steps` from the current one.
    Node& pageNode(int steps) const { return *m_pages[m_reach + steps]; }
    void placePages();
    bool exists(int page) const { return m_endless ? m_pageCount > 0 : page >= 0 && page < m_pageCount; }
    int wrapped(int page) const;
    float containerXOf(int page) const { return static_cast<float>(-page * m_pageSize); }
    Touch observed(Touch touch) const;

    ScrollViewDelegate& m_delegate;
    int m_pageCount;
    int m_reach;
    bool m_endless;
    NodePtr m_container;
    /// From left to right.
    std::vector<NodePtr> m_pages;
    /// Runs freely in an endless pager.
    int m_current = 0;
    int m_pageSize = 0;

    float m_moveDuration = 0.8F;
    bool m_scaling = true;
    bool m_jumping = false;
    std::function<void(Touch*)> m_touchEventFunc;
    std::chrono::microseconds m_touchStartTime{};
    float m_lastTouchX = 0;
};

class ScrollView5 : public ScrollView {
public:
    ScrollView5(ScrollViewDelegate& delegate, int pageCount) : ScrollView(delegate, pageCount, 2, false) {}
};

class RecircleScrollView : public ScrollView {
public:
    RecircleScrollView(ScrollViewDelegate& delegate, int pageCount) : ScrollView(delegate, pageCount, 1, true) {}
};

} // namespace qen
