/*
 * Routes each touch to one widget and decides whether it ends as a tap. The widget found when a
 * touch begins becomes the holder, kept weakly together with the touch's id, and later events
 * count only if holderOf() still matches them. Moving updates the pressed state or gives the touch
 * up to a drag; ending runs the tap. The same search for the topmost widget tells tapPointOf()
 * whether a node can be reached.
 */
#include "engine/ui/Layout.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/ui/WidgetBuilder.h"

#include <algorithm>
#include <cmath>

namespace qen {
namespace {

/// Lists, pagers and rings drag their content with the same touch that a widget in them holds.
bool dragsItsContent(const NodePtr& node)
{
    return node->isTouchEnabled() && node->touchMode() == TouchMode::Sharing;
}

bool hasBecomeDrag(Widget& widget, const Touch& touch)
{
    const Vec2 travel = touch.position - touch.start;
    // The axes are judged separately: 8 across and 9 up is still a tap, 11 along one axis is a
    // drag. Where nothing around the widget shares its touches, no distance is too far.
    return std::max(std::abs(travel.x), std::abs(travel.y)) > TapSlop &&
           std::ranges::any_of(lineageOf(widget), dragsItsContent);
}

} // namespace

Layout::Layout(const std::string& file, int touchPriority)
    : Layout(file.empty() ? LayoutLibrary::getInstance().describe({}) : LayoutLibrary::getInstance().file(file),
             touchPriority)
{
}

Layout::Layout(WidgetSpec spec, int touchPriority)
{
    m_spec = std::move(spec);
    setTouchPriority(touchPriority);
}

void Layout::init()
{
    WidgetBuilder::buildRoot(*this, m_spec);
    setTouchEnabled(true);
}

void Layout::setTouchEnabled(bool enabled)
{
    // Lets go first, so that a widget does not stay held by a touch that began before the switch.
    if (const WidgetPtr holder = m_holder.lock(); holder && !enabled)
        holder->letGo();
    Node::setTouchEnabled(enabled);
}

Widget* Layout::widgetAt(Vec2 point) const
{
    return isShown() ? touchableWidgetAt(*this, point) : nullptr;
}

bool Layout::onTouchBegan(const Touch& touch)
{
    Widget* widget = widgetAt(touch.position);
    if (!widget)
        return false;
    // One finger at a time: a second one on the widgets is swallowed, or two screens could open at once.
    if (const WidgetPtr holder = m_holder.lock(); !holder || !holder->m_held || touch.id == m_heldTouch) {
        if (holder)
            holder->letGo();
        m_holder = share(*widget);
        m_heldTouch = touch.id;
        widget->m_held = widget->m_pressed = true;
    }
    return true;
}

void Layout::onTouchMoved(const Touch& touch)
{
    const WidgetPtr widget = holderOf(touch);
    if (widget && hasBecomeDrag(*widget, touch))
        release(false);
    else if (widget)
        widget->m_pressed = widget->isHit(touch.position);
}

void Layout::onTouchEnded(const Touch& touch)
{
    // Asked again at the end, since the widget may have been hidden, switched off or moved while
    // it was held.
    if (const WidgetPtr widget = holderOf(touch))
        release(widget->isShown() && widget->isTouchEnabled() && widget->isHit(touch.position) &&
                !hasBecomeDrag(*widget, touch));
}

void Layout::onTouchCancelled(const Touch& touch)
{
    if (holderOf(touch))
        release(false);
}

WidgetPtr Layout::holderOf(const Touch& touch) const
{
    const WidgetPtr widget = m_holder.lock();
    return widget && widget->m_held && touch.id == m_heldTouch ? widget : nullptr;
}

void Layout::release(bool tapped)
{
    // Callers have checked holderOf() first, so there is a holder here.
    const WidgetPtr widget = m_holder.lock();
    widget->letGo();
    if (!tapped)
        return;
    // Holds the widget and its ancestors while the callbacks run, as a tap may well remove the
    // screen that it came from.
    const auto alive = lineageOf(*widget);
    widget->onTapped();
    if (const Callback onTap = widget->m_onTap) // a copy, since it may replace itself
        onTap();
}

Widget* touchableWidgetAt(const Node& root, Vec2 point)
{
    // Backwards, because later children are drawn above earlier ones; and a child's own
    // descendants are asked before the child itself.
    for (auto child = root.children().rbegin(); child != root.children().rend(); ++child) {
        if (!(*child)->isVisible() || dynamic_cast<Layout*>(child->get()))
            continue;
        if (Widget* above = touchableWidgetAt(**child, point))
            return above;
        auto* widget = dynamic_cast<Widget*>(child->get());
        if (widget && widget->isTouchEnabled() && widget->isHit(point))
            return widget;
    }
    return nullptr;
}

std::optional<Vec2> tapPointOf(Node& node)
{
    const auto lineage = lineageOf(node);
    // Cut down to the part on the screen and inside every clipping ancestor, so that a half
    // scrolled-out row is tapped on its visible half.
    Rect seen = node.worldBounds().intersection(DesignArea);
    for (const NodePtr& member : lineage)
        if (member->isClipping())
            seen = seen.intersection(member->worldBounds());
    if (!node.isShown() || (seen.empty() && !node.worldBounds().empty()))
        return std::nullopt;

    const Vec2 point = seen.empty() ? node.worldBounds().center() : seen.center();
    // A button that is switched off takes no tap, even though the list or pop-up around it would.
    const bool onlyItself = dynamic_cast<Button*>(&node) != nullptr;
    for (const auto& listener : TouchDispatcher::getInstance().takersAt(point)) {
        const auto* layout = dynamic_cast<Layout*>(listener.get());
        // A layout stands for the widget that it would pass the touch to, any other listener for
        // itself.
        const TouchListener* taker = layout ? layout->widgetAt(point) : listener.get();
        const auto isTaker = [taker](const NodePtr& member) { return member.get() == taker; };
        if (onlyItself ? taker == &node : std::ranges::any_of(lineage, isTaker))
            return point;
    }
    return std::nullopt;
}

} // namespace qen
