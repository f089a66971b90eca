/*
 * An icon's button has to work wherever the icon is put, so its list and its touch priority are
 * worked out from the icon's ancestors. fitButtonIn does this again whenever the button, the table
 * or the priority is set and when the icon enters the scene, because the ancestors may have
 * changed by then. Values given explicitly win over those found.
 */
#include "common_widget/item/IconNode.h"

#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {
namespace {

/// After every pop-up, also one that opened before the icon was made.
constexpr int BehindPopUps = 1;

// Starts at the parent, so a node never finds itself; the nearest match wins.
template <typename T>
std::shared_ptr<T> enclosing(const Node& node)
{
    for (NodePtr above = node.parent(); above; above = above->parent())
        if (auto found = std::dynamic_pointer_cast<T>(above))
            return found;
    return nullptr;
}

// The search ends at the nearest Layout, whose own touch setting does not count.
bool isOnTouchableWidget(const Node& node)
{
    for (auto widget = enclosing<Widget>(node); widget && !dynamic_cast<Layout*>(widget.get());
         widget = enclosing<Widget>(*widget))
        if (widget->isTouchEnabled())
            return true;
    return false;
}

/// A pop-up or a tappable row would swallow the touch, so there the icon hears just before its layout does.
int fittingPriority(const Node& icon)
{
    if (!enclosing<PopLayer>(icon) && !isOnTouchableWidget(icon))
        return BehindPopUps;
    const auto layout = enclosing<Layout>(icon);
    return layout ? layout->touchPriority() : 0;
}

} // namespace

void IconNode::enabled()
{
    if (m_button)
        m_button->enableTouch();
}

void IconNode::disenabled()
{
    if (m_button)
        m_button->disableTouch();
}

void IconNode::setPriority(int priority)
{
    m_priority = priority;
    fitButtonIn();
}

void IconNode::ignoreTouches()
{
    if (m_button)
        m_button->setTouchEnabled(false);
}

void IconNode::onEnter()
{
    fitButtonIn();
}

IrregularButton& IconNode::addButton(const std::string& picture, std::string name, int zOrder)
{
    m_button = make<IrregularButton>(picture);
    m_button->setName(std::move(name));
    m_button->enableCheckAlpha(false);
    m_button->addBtnEvent([this](IrregularButton&) { onClick(); });
    addChild(m_button, zOrder);
    fitButtonIn();
    return *m_button;
}

void IconNode::setTable(ScrollPane* table)
{
    // With null, the weak pointer is left empty and fitButtonIn looks for an enclosing list
    // instead.
    m_table = table ? share(*table) : nullptr;
    fitButtonIn();
}

void IconNode::fitButtonIn()
{
    if (!m_button)
        return;
    m_button->m_tableGuard = m_table.expired() ? enclosing<ScrollPane>(*this) : m_table;
    // An explicit priority of 0 still counts as set, because the optional tells it from none.
    m_button->setIBTouchPriority(m_priority.value_or(fittingPriority(*this)));
}

} // namespace qen
