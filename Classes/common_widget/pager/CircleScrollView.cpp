/*
 * Places cells on a ring whose turn is a single angle, m_angle, and gives them perspective by
 * scale, position and z-order. A drag changes that angle directly; letting go, or another call to
 * settleAt(), sets m_target, and update() then eases towards it frame by frame. The delegate hears
 * of an arrival at most once for each settleAt(), and of the cells' depths on each layout.
 */
#include "common_widget/pager/CircleScrollView.h"

#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qen {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr int ContainerZOrder = 3;

constexpr float RadiansPerPoint = 0.005F;
constexpr float FlickVelocity = 5;
/// The share of the remaining way that the ring turns in a second, and how near counts as settled.
constexpr float SettleRate = 10;
constexpr float SettledAngle = 0.1F;

/// How much smaller a cell is at the back.
constexpr float BackShrink = 0.6F;
/// The ring spans the view but for this share of the widest cell, and then this much more.
constexpr float SideMargin = 0.7F;
constexpr float Widening = 1.1F;
// The perspective, in units of the ring's height on the screen: the distance from the eye to the ring's front, from
// its front to its back, and how much higher its back lies.
constexpr float EyeDistance = 0.8660254F;
// Makes the perspective factor at the back of the ring 0.4: 0.866 / (0.866 + 1.299).
constexpr float RingDepth = 1.25F / 0.57735026F - EyeDistance;
// At the back, 1.75 - 0.5 = 1.25 ring heights times that 0.4 gives 0.5, as far above the middle as
// the front lies below it.
constexpr float RingRise = 1.75F;

} // namespace

CircleScrollView::CircleScrollView(CircleScrollViewDelegate* delegate, Size size) : m_delegate(delegate)
{
    Node::setSize(size);
}

void CircleScrollView::init()
{
    m_container = make<Node>();
    addChild(m_container, ContainerZOrder);
    setTouchMode(TouchMode::Sharing);
    setTouchEnabled(true);
}

void CircleScrollView::addCell(const NodePtr& cell)
{
    m_cells.push_back(cell);
    m_container->addChild(cell);
    m_largestCell.width = std::max(m_largestCell.width, cell->size().width);
    m_largestCell.height = std::max(m_largestCell.height, cell->size().height);
}

void CircleScrollView::goToCellForIndexWithoutAnim(int index)
{
    // A cell lies at index * step() + m_angle, so this angle brings the wanted one to 0, the
    // front.
    m_angle = static_cast<float>(-index) * step();
    settleAt(m_angle);
    layOutCells();
}

int CircleScrollView::radianToIndex(float angle) const
{
    if (m_cells.empty())
        return 0;
    const float withinTurn = angle - FullTurn * std::floor(angle / FullTurn);
    // With 4 cells, an angle of minus a quarter turn becomes three quarters, which is 3 steps and
    // so cell 1. Rounding up near a full turn gives 4 steps, which the remainder takes back to
    // cell 0.
    const int steps = static_cast<int>(std::floor((withinTurn + step() / 2) / step()));
    return (getCellCount() - steps % getCellCount()) % getCellCount();
}

float CircleScrollView::step() const
{
    return m_cells.empty() ? 0 : FullTurn / static_cast<float>(m_cells.size());
}

void CircleScrollView::settleAt(float angle)
{
    m_target = angle;
    m_scrollEndReported = false;
}

bool CircleScrollView::onTouchBegan(const Touch& touch)
{
    if (!takesTouchAt(touch.position))
        return false;
    m_dragging = true;
    m_velocity = 0;
    update(0);
    return true;
}

void CircleScrollView::onTouchMoved(const Touch& touch)
{
    m_dragging = true;
    // From rest, a move of 10 points gives 5, which is not yet a flick, and a second one 7.5,
    // which is.
    m_velocity = (m_velocity + touch.delta().x) / 2;
    m_angle += touch.delta().x * RadiansPerPoint;
}

void CircleScrollView::onTouchEnded(const Touch&)
{
    m_dragging = false;
    if (m_cells.empty())
        return;
    // Released at 1.3 steps, the ring goes to 2 after a flick to the right, and to 1 after a flick
    // to the left or without one.
    if (m_velocity > FlickVelocity)
        settleAt((std::trunc(m_angle / step()) + 1) * step());
    else if (m_velocity < -FlickVelocity)
        settleAt(std::trunc(m_angle / step()) * step());
    else
        settleAt(std::trunc((m_angle + step() / 2) / step()) * step());
}

void CircleScrollView::onEnter()
{
    m_dragging = false;
    m_angle = m_target = m_velocity = 0;
    scheduleUpdate();
    layOutCells();
}

void CircleScrollView::update(float dt)
{
    if (m_cells.empty())
        return;
    const auto alive = lineageOf(*this);
    // The cap at 1 lands a long frame on the target instead of beyond it. Whole turns are added or
    // taken off only during a drag, since its release sets a new target; while settling, they
    // would send the ring the long way round.
    if (!m_dragging)
        m_angle += (m_target - m_angle) * std::min(dt * SettleRate, 1.0F);
    else if (m_angle > FullTurn + step() / 2)
        m_angle -= FullTurn;
    else if (m_angle < -step() / 2)
        m_angle += FullTurn;

    if (m_delegate && !m_scrollEndReported && std::abs(m_angle - m_target) < SettledAngle) {
        // Set before the call, so a delegate that starts another turn from it gets a report for
        // that one too.
        m_scrollEndReported = true;
        const int front = radianToIndex(m_target);
        m_delegate->onScrollEnd(front, *m_cells[front]);
    }
    layOutCells();
}

void CircleScrollView::layOutCells()
{
    const auto alive = lineageOf(*this);
    const float ringWidth = (size().width - SideMargin * m_largestCell.width) * Widening;
    const float ringHeight = size().height - m_largestCell.height;
    const Vec2 middle(size().width / 2, m_largestCell.height + ringHeight / 2);
    const int layers = 2 * getCellCount();

    for (int index = 0; index < getCellCount(); ++index) {
        Node& cell = *m_cells[index];
        const float angle = static_cast<float>(index) * step() + m_angle;
        // 0 in front, 0.5 at the sides and 1 at the back; scale, perspective, height and z-order
        // all follow from it.
        const auto back = static_cast<float>((1 - std::cos(double{angle})) / 2);
        const float scale = 1 - BackShrink * back;
        const float perspective = EyeDistance / (EyeDistance + back * RingDepth);
        const Vec2 onRing(ringWidth / 2 * std::sin(angle), ringHeight * (back * RingRise - 0.5F));

        cell.setScale(scale);
        cell.setPosition(middle + onRing * perspective - Vec2(0, m_largestCell.height / 2 * scale));
        if (const int zOrder = layers - static_cast<int>(static_cast<float>(layers) * back); zOrder != cell.zOrder())
            cell.setZOrder(zOrder);
        if (m_delegate)
            m_delegate->onUpdateCell(index, cell, BackShrink * back);
    }
}

} // namespace qen
