/*
 * Moves a container behind a clipping window, by finger and then by its own momentum. Touch events
 * move the content at once and add up the distance in m_dragged; update() turns that into a speed
 * while a finger is down, and afterwards lets the speed decay and pulls the content back within
 * its ends. All movement passes through scrollTo(), so onScrolled() hears of each step. Positions
 * grow upwards, which makes a vertical pane start at its lowest offset.
 */
#include "engine/ui/ScrollPane.h"

#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qen {
namespace {

/// How far a finger must move before the content follows, at the drag ratio, whatever the screen's size and density.
constexpr float DragThresholdInches = 7.0F / 160;
constexpr float FramesPerSecond = 60;
/// What is left after one frame: of a glide, of a glide beyond the ends, and of the way back from there.
constexpr float GlideDecay = 0.95F;
constexpr float OvershootDecay = 0.5F;
constexpr float SpringDecay = 0.75F;
/// How much one frame of a drag counts towards the speed of the glide.
constexpr float SpeedSmoothing = 0.5F;
constexpr float Negligible = 0.3F;

} // namespace

ScrollPane::ScrollPane(Size viewSize, ScrollDirection direction) : m_container(make<Node>()), m_direction(direction)
{
    Node::setSize(viewSize);
    m_container->setSize(viewSize);
    setClipping(true);
}

void ScrollPane::init()
{
    addChild(m_container);
    setTouchMode(TouchMode::Sharing);
    setTouchEnabled(true);
}

void ScrollPane::fitContent()
{
    // Starts at the view's lower edge when the content's top is in view, so the content never gets
    // shorter than the view. With a content height of 100 and a lowest child at -500, everything
    // moves up by 500 and the height becomes 600.
    float bottom = contentSize().height - size().height;
    for (const NodePtr& child : m_container->children())
        if (child->isVisible())
            bottom = std::min(bottom, child->bounds().y);
    // Hidden children move along, which keeps their place among the others.
    for (const NodePtr& child : m_container->children())
        child->setY(child->position().y - bottom);
    setContentSize({size().width, contentSize().height - bottom});
    setContentOffset(startOffset());
}

void ScrollPane::setContentOffset(Vec2 offset)
{
    // Without this a running glide would carry the content away from the new offset.
    halt();
    scrollTo(offset);
}

void ScrollPane::scrollTo(Vec2 offset)
{
    m_container->setPosition(offset);
    onScrolled();
}

Vec2 ScrollPane::startOffset() const
{
    return {0, m_direction == ScrollDirection::Vertical ? size().height - contentSize().height : 0};
}

Vec2 ScrollPane::endOffset() const
{
    // A view of 300 on content of 1000 runs from -700 to 0. Content of 200 starts and ends at 100,
    // which keeps it at the top.
    if (m_direction == ScrollDirection::Vertical)
        return {0, std::max(startOffset().y, 0.0F)};
    return {std::min(size().width - contentSize().width, 0.0F), 0};
}

Vec2 ScrollPane::clamped(Vec2 offset) const
{
    // The start is the lower bound in a vertical pane but the upper one in a horizontal pane,
    // hence the sorting.
    return glm::clamp(offset, glm::min(startOffset(), endOffset()), glm::max(startOffset(), endOffset()));
}

bool ScrollPane::onTouchBegan(const Touch& touch)
{
    if (!takesTouchAt(touch.position))
        return false;
    m_touches.insert(touch.id);
    // A second finger ends the drag, and a new one starts only with a touch that is alone on the
    // pane.
    m_dragging = m_touches.size() == 1;
    m_moved = false;
    m_lastPoint = toLocal(touch.position);
    m_glide = m_dragged = {};
    return true;
}

void ScrollPane::onTouchMoved(const Touch& touch)
{
    if (!m_dragging || !isVisible())
        return;
    const Vec2 point = toLocal(touch.position);
    const Vec2 axis = m_direction == ScrollDirection::Vertical ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 move = (point - m_lastPoint) * m_dragRatio * axis;
    // m_lastPoint stays put until the threshold is crossed, so a slow drag adds up and still gets
    // there.
    if (!m_moved && glm::length(move) < DragThresholdInches * Director::getInstance().view().pointsPerInch())
        return;
    // Also follows a finger outside the view, where the content rests, so that nothing jumps when
    // it returns.
    m_lastPoint = point;
    // The move that crosses the threshold only starts the drag, so that the content does not jump.
    if (std::exchange(m_moved, true) && Rect::of(size()).contains(point)) {
        m_dragged += move;
        scrollTo(contentOffset() + move);
    }
}

void ScrollPane::onTouchEnded(const Touch& touch)
{
    if (m_dragged != Vec2(0))
        m_glide = glm::mix(m_glide, m_dragged, SpeedSmoothing);
    forget(touch);
}

void ScrollPane::onTouchCancelled(const Touch& touch)
{
    halt();
    forget(touch);
}

void ScrollPane::forget(const Touch& touch)
{
    m_touches.erase(touch.id);
    m_dragging = m_moved = false;
    m_dragged = {};
}

void ScrollPane::onEnter()
{
    scheduleUpdate();
    if (!m_followsLayout)
        return;
    const auto lineage = lineageOf(*this);
    const auto layout = std::ranges::find_if(lineage, [](const auto& node) { return dynamic_cast<Layout*>(&*node); });
    if (layout != lineage.end())
        setTouchPriority((*layout)->touchPriority());
}

void ScrollPane::onExit()
{
    m_touches.clear();
    m_dragging = m_moved = false;
    halt();
}

void ScrollPane::update(float dt)
{
    const float frames = dt * FramesPerSecond;
    if (frames <= 0)
        return;
    if (!m_touches.empty()) {
        // A finger that rests halves the speed at every update, so lifting it after a pause hardly
        // causes a glide.
        m_glide = glm::mix(m_glide, std::exchange(m_dragged, {}) / frames, SpeedSmoothing);
        return;
    }

    const Vec2 free = contentOffset() + m_glide * frames;
    // At one frame, an offset 40 beyond the end is drawn back to 30, and the glide is halved
    // instead of losing a twentieth.
    const Vec2 beyond = (free - clamped(free)) * std::pow(SpringDecay, frames);
    m_glide *= std::pow(beyond == Vec2(0) ? GlideDecay : OvershootDecay, frames);
    if (glm::length(m_glide) < Negligible)
        halt();
    const Vec2 offset = clamped(free) + (glm::length(beyond) < Negligible ? Vec2(0) : beyond);
    if (offset != contentOffset())
        scrollTo(offset);
}

} // namespace qen
