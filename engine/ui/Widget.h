// A panel of a layout and the base of its images, buttons and fields. It finds what is below it by name, and hears of
// touches through the Layout that it is in. A widget that is switched off is a hidden one: neither drawn nor touched.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/DigitLabel.h"
#include "engine/scene/Label.h"
#include "engine/ui/LayoutLibrary.h"

#include <typeindex>

namespace qen {

class Bar;
class Button;
class ImageWidget;
class ScrollPane;
class TextField;
class Widget;
using WidgetPtr = std::shared_ptr<Widget>;

/// Lines the visible children of a panel up.
struct Arrangement {
    bool upright = false;
    float gap = 0;
    /// Where the line lies in the panel: 0 at its left or top, 0.5 in its middle, 1 at its right or bottom.
    float pack = 0.5F;
};

class Widget : public Node {
public:
    using Callback = std::function<void()>;

    /// The widgets of a layout file, to be put into a Layout: a list's row, a page.
    static WidgetPtr load(const std::string& file);
    /// Another widget as this one's layout describes it, but visible.
    WidgetPtr clone() const;

    // Lookup. A path is a name, or "parent/child" to narrow it; the nearest match wins. A widget that is absent or of
    // another kind is logged, and a stand-in that is on no screen takes its place.

    Node& node(std::string_view path);
    Widget& widget(std::string_view path);
    ImageWidget& image(std::string_view path);
    Button& button(std::string_view path);
    Label& label(std::string_view path);
    DigitLabel& digits(std::string_view path);
    Bar& bar(std::string_view path);
    TextField& field(std::string_view path);
    ScrollPane& scroll(std::string_view path);
    /// Null, and not logged, when there is none.
    Node* find(std::string_view path);

    // What screens do most.

    void show(std::string_view path, bool shown = true) { node(path).setVisible(shown); }
    void hide(std::string_view path) { show(path, false); }
    /// For a label, digits, a button or a field alike.
    void setText(std::string_view path, std::string text);
    void setText(std::string_view path, std::int64_t number) { setText(path, std::to_string(number)); }
    void onTap(std::string_view path, Callback callback) { widget(path).onTap(std::move(callback)); }
    /// Centres `guest` on a widget, in place of the one mounted there before. Null only removes that one.
    void mount(std::string_view path, const NodePtr& guest);

    // Touches. Setting the callback makes a widget touchable, unless it was told otherwise.

    void onTap(Callback callback) { m_onTap = std::move(callback); }
    void setTouchEnabled(bool enabled) override { m_touchable = enabled; }
    bool isTouchEnabled() const override { return m_touchable.value_or(m_onTap != nullptr); }
    /// A finger is down on it.
    bool isPressed() const { return m_pressed; }

    // Look.

    /// Stretched over the widget; an empty name shows nothing.
    virtual void setPicture(std::string_view name);
    const Picture& picture() const;
    void setFill(Color color, int opacity = Opaque);
    /// From now on the children close up whenever one is shown, hidden, added or resized.
    void setArrangement(const Arrangement& arrangement);

    /// Plays a timeline of this widget's layout file from its start; `speed` 2 takes half the time.
    void playTimeline(std::string_view name, float speed = 1, Callback onEnd = {});
    void stopTimeline(std::string_view name);

    void visit(Renderer& renderer, const DrawState& inherited) override;

protected:
    void onEnter() override;
    void onExit() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    /// The finger lifted on the widget; the tap callback follows.
    virtual void onTapped() {}

    /// The widget's rectangle, with room for the picture's glow around it.
    Rect pictureArea() const;

private:
    friend class Layout;
    friend class WidgetBuilder;

    template <typename T>
    T& lookUp(std::string_view path);
    void arrange();
    void letGo() { m_held = m_pressed = false; }

    WidgetSpec m_spec;
    Size m_describedIn;
    std::map<std::pair<std::string, std::type_index>, NodePtr> m_standIns;
    std::map<std::string, Vec2> m_restPositions;

    const Picture* m_picture = nullptr;
    float m_glow = 0;
    Color m_fill;
    int m_fillOpacity = 0;
    std::optional<Arrangement> m_arrangement;
    /// The length of each child when they were last lined up; 0 for a hidden one.
    std::vector<float> m_arrangedLengths;

    Callback m_onTap;
    std::optional<bool> m_touchable;
    /// From the touch's start to its end, also while the finger is off the widget.
    bool m_held = false;
    bool m_pressed = false;
};

/// A picture at its own size, or, once it has been given a size, stretched over it or fitted into it.
class ImageWidget : public Widget {
public:
    void setPicture(std::string_view name) override;
    void setSize(Size size) override;
    void setFitting(bool fitting) { m_fitting = fitting; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    bool m_sized = false;
    bool m_fitting = false;
    bool m_flippedX = false;
};

/// The node and its ancestors. Whoever holds them while it calls back lets the callback close its own screen.
std::vector<NodePtr> lineageOf(Node& node);
/// Moves the node so that the middle of its rectangle is at that point of its parent, whatever its anchor.
void centerAt(Node& node, Vec2 point);

} // namespace qen
