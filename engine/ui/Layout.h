// The widgets of a layout file, and the one touch listener for all widgets below it, those added later included.
// A touch goes to the touchable widget that is drawn on top, and nobody after the layout hears of it.
#pragma once

#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widget.h"

namespace qen {

/// How far, along either axis, a finger may travel and still tap something that sits in a list or a pager.
constexpr float TapSlop = 10;

class Layout : public Widget {
public:
    /// Without a file it is an empty layer for widgets that are added by hand.
    explicit Layout(const std::string& file = {}, int touchPriority = 0);
    explicit Layout(WidgetSpec spec, int touchPriority = 0);
    void init() override;

    /// The widget that a touch at that point of the screen would go to.
    Widget* widgetAt(Vec2 point) const;

    /// Switches the touches of all its widgets.
    void setTouchEnabled(bool enabled) override;
    bool isTouchEnabled() const override { return Node::isTouchEnabled(); }

    bool takesTouchAt(Vec2 point) const override { return widgetAt(point) != nullptr; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    /// The widget that holds the touch, unless it has left the stage since.
    WidgetPtr holderOf(const Touch& touch) const;
    void release(bool tapped);

    std::weak_ptr<Widget> m_holder;
    int m_heldTouch = 0;
};

/// The touchable widget drawn on top at that point of the screen, among those below `root` but in no further Layout.
Widget* touchableWidgetAt(const Node& root, Vec2 point);
/// The middle of what can be seen of the node, if a tap there would now reach it, or the button or list that it is in.
std::optional<Vec2> tapPointOf(Node& node);

} // namespace qen
