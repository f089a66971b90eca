/*
 * Shows a row of pages with only 2 * m_reach + 1 nodes, which are reused as the pages go by.
 * m_current counts pages without wrapping, and wrapped() turns it into the index that the delegate
 * sees. turn() refills the node that fell out of reach and lets moveToCurrentPage() bring the
 * container along; a finger drags the container directly, and its release picks a turn or the way
 * back. init() must run before setViewSize(), which fills the nodes it made.
 */
#include "common_widget/pager/ScrollView.h"

#include "engine/io/Clock.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace qen {
namespace {

using std::chrono::milliseconds;

/// A touch shorter than this and faster than that, in points a millisecond, is a flick.
constexpr milliseconds FlickTime{300};
constexpr float FlickSpeed = 1;

} // namespace

ScrollView::ScrollView(ScrollViewDelegate& delegate, int pageCount, int reach, bool endless)
    : m_delegate(delegate), m_pageCount(pageCount), m_reach(reach), m_endless(endless)
{
}

void ScrollView::init()
{
    m_container = add<Node>();
    for (int steps = -m_reach; steps <= m_reach; ++steps)
        m_pages.push_back(m_container->add<Node>());
    setTouchMode(TouchMode::Sharing);
    setTouchEnabled(true);
}

void ScrollView::setViewSize(Size size, int pageSize)
{
    const auto alive = lineageOf(*this);
    setSize(size);
    m_pageSize = pageSize;
    m_current = 0;
    m_container->setPosition(0, 0);
    placePages();

    // With three nodes the third page waits in the one before the first, which is where an endless pager needs it.
    const int third = m_endless ? -1 : 2;
    for (const auto& [page, steps] : {std::pair(0, 0), std::pair(1, 1), std::pair(third, m_reach > 1 ? 2 : -1)})
        if (exists(page))
            m_delegate.onCreateCell(wrapped(page), pageNode(steps));
}

void ScrollView::turn(int step)
{
    if (!exists(m_current + step))
        return;
    const auto alive = lineageOf(*this);
    m_current += step;
    // Only one node changes ends, so step must be 1 or -1. With a reach of 1, going from page 4 to
    // 5 turns the nodes of 3, 4, 5 into 4, 5, 3, and the last is then refilled for page 6.
    std::rotate(m_pages.begin(), step > 0 ? m_pages.begin() + 1 : m_pages.end() - 1, m_pages.end());
    placePages();

    const int farthest = step * m_reach;
    if (exists(m_current + farthest))
        m_delegate.onUpdateCell(wrapped(m_current + farthest), pageNode(farthest));
    else
        pageNode(farthest).removeAllChildren();
    moveToCurrentPage();
}

void ScrollView::placePages()
{
    for (int steps = -m_reach; steps <= m_reach; ++steps) {
        // containerXOf() is where the container must stand to centre a page, so a page placed at
        // the opposite offset cancels it.
        pageNode(steps).setPosition(size().center() - Vec2(containerXOf(m_current + steps), 0));
        pageNode(steps).setVisible(exists(m_current + steps));
    }
}

void ScrollView::moveToCurrentPage()
{
    const Vec2 target(containerXOf(m_current), 0);
    m_container->stopAllActions();
    // A jump returns before srollEnd(), so it causes no onScrollEnd() here. An animated turn
    // reports it as the move starts, not when it arrives.
    if (m_jumping) {
        m_container->setPosition(target);
        return update(0);
    }
    m_container->runAction(moveTo(m_moveDuration, target).eased(Ease::exponentialOut));
    srollEnd();
}

void ScrollView::goToCellForIndex(int index)
{
    const auto alive = lineageOf(*this);
    const int distance = index - currentPage();
    for (int turns = 0; turns < std::abs(distance); ++turns)
        distance > 0 ? turnNextPage() : turnPrePage();
}

void ScrollView::goToCellForIndexWithoutAnim(int index)
{
    const auto alive = lineageOf(*this);
    m_jumping = true;
    goToCellForIndex(index);
    m_jumping = false;
}

void ScrollView::srollEnd()
{
    const auto alive = lineageOf(*this);
    if (exists(m_current))
        m_delegate.onScrollEnd(currentPage(), pageNode(0));
}

void ScrollView::enbleScale(bool scale)
{
    m_scaling = scale;
    update(0);
}

int ScrollView::wrapped(int page) const
{
    // The remainder of a negative number is negative or zero in C++: for page -1 of 5 it is -1,
    // and adding 5 makes it 4.
    return m_pageCount > 0 ? (page % m_pageCount + m_pageCount) % m_pageCount : 0;
}

bool ScrollView::onTouchBegan(const Touch& touch)
{
    if (!takesTouchAt(touch.position))
        return false;
    m_touchStartTime = Clock::monotonic();
    m_lastTouchX = touch.position.x;
    m_container->stopAllActions();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch)
{
    const Vec2 point = observed(touch).position;
    // With the finger beside the view the container stands still, but m_lastTouchX goes on
    // following it, so the pages do not leap when it comes back.
    if (const float across = toLocal(point).x; across >= 0 && across <= size().width) {
        const float x = m_container->position().x + point.x - m_lastTouchX;
        m_container->setX(m_endless ? x : std::clamp(x, containerXOf(std::max(m_pageCount - 1, 0)), 0.0F));
    }
    m_lastTouchX = point.x;
}

void ScrollView::onTouchEnded(const Touch& touch)
{
    // The observer must see the last position before it gets null: an AxisLock forgets its axis on
    // null, and the sideways part of a vertical drag could then pass for a flick.
    const float travel = observed(touch).position.x - touch.start.x;
    if (m_touchEventFunc)
        m_touchEventFunc(nullptr);
    const auto duration = std::chrono::duration_cast<milliseconds>(Clock::monotonic() - m_touchStartTime);
    // A touch too short for the clock has no speed that could be told.
    const bool isShort = duration.count() > 0 && duration < FlickTime;
    const float flick = isShort ? travel / static_cast<float>(duration.count()) : 0;
    const float dragged = m_container->position().x - containerXOf(m_current);
    const int half = m_pageSize / 2;

    // With a page size of 600, a drag of more than 300 points turns the page. So does a quick one:
    // 150 points to the left in 100 ms is -1.5, beyond the flick speed.
    if (exists(m_current + 1) && (dragged < static_cast<float>(-half) || flick < -FlickSpeed))
        turnNextPage();
    else if (exists(m_current - 1) && (dragged > static_cast<float>(half) || flick > FlickSpeed))
        turnPrePage();
    else
        moveToCurrentPage();
}

void ScrollView::onTouchCancelled(const Touch&)
{
    if (m_touchEventFunc)
        m_touchEventFunc(nullptr);
}

Touch ScrollView::observed(Touch touch) const
{
    if (m_touchEventFunc)
        m_touchEventFunc(&touch);
    return touch;
}

void ScrollView::onEnter()
{
    scheduleUpdate();
    update(0);
}

void ScrollView::update(float)
{
    if (size().width <= 0)
        return;
    for (const NodePtr& page : m_pages) {
        const float offCenter = std::trunc(m_container->position().x + page->position().x - size().width / 2);
        // In a view 600 wide, a page 150 points off centre is drawn at 0.75; from 600 points on it
        // shrinks to nothing.
        page->setScale(m_scaling ? std::max(1 - std::abs(offCenter) / size().width, 0.0F) : 1);
    }
}

} // namespace qen
