/*
 * Turns the JSON description of a widget into a tree of nodes. create() makes the node for its
 * kind and gives it a size, then finish() applies what all kinds share, places the node and builds
 * its children the same way. The room is the size of the parent, or the design size at the top,
 * and percentages are taken from it; a node must therefore have its size before its children are
 * built. buildRoot() does the same for a widget that already exists.
 */
#include "engine/ui/WidgetBuilder.h"

#include "engine/io/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Layout.h"

#include <charconv>
#include <cstdlib>

namespace qen {
namespace {

const Vec2 Middle{0.5F, 0.5F};
/// An outline's width as a share of the font size.
constexpr float OutlineShare = 0.1F;

/// A number, or a percentage of `whole` with an optional offset: "50%", "100%-40".
float lengthOf(JsonView value, float whole)
{
    // Plain numbers are taken as they are; only strings can hold a percentage.
    if (!value.isString())
        return value.asFloat();
    const std::string text = value.asString();
    char* rest = nullptr;
    const float number = std::strtof(text.c_str(), &rest);
    // "100%-40" of 300 reads 100, stops at the percent sign and adds the -40 behind it, which
    // gives 260. With nothing behind the sign the offset is 0, and text that does not start with a
    // number also gives 0.
    return *rest == '%' ? whole * number / 100 + std::strtof(rest + 1, nullptr) : number;
}

/// Two elements of an array, from `first` on.
Vec2 pairOf(JsonView array, Size room, int first = 0)
{
    return {lengthOf(array[first], room.width), lengthOf(array[first + 1], room.height)};
}

struct Paint {
    Color color;
    int opacity = Opaque;
};

/// "#rrggbb" or "#rrggbbaa"; white when there is none.
Paint paintOf(JsonView value)
{
    const std::string text = value.asString("#ffffff");
    const bool hasOpacity = text.size() == std::string_view("#rrggbbaa").size();
    const bool wellFormed = text.starts_with('#') && (hasOpacity || text.size() == std::string_view("#rrggbb").size());
    std::uint32_t bits = 0;
    // The parse must reach the end of the text, so a stray character after valid digits counts as
    // malformed too. A malformed colour is logged and replaced by a default Paint.
    if (!wellFormed || std::from_chars(&text[1], &text[text.size()], bits, 16).ptr != &text[text.size()]) {
        Log::missing("colour", text);
        return {};
    }
    // With eight digits the last two are the opacity: "#ff000080" gives colour ff0000 and opacity
    // 128.
    return hasOpacity ? Paint{Color::hex(bits >> 8), static_cast<int>(bits & 0xFF)} : Paint{Color::hex(bits)};
}

/// 0 for the first word, 1 for the last, otherwise the middle.
float shareOf(JsonView word, std::string_view first, std::string_view last)
{
    if (word.asString() == first)
        return 0;
    return word.asString() == last ? 1 : 0.5F;
}

Button::Look lookOf(JsonView value)
{
    Button::Look look;
    // A look is either just a picture's name or an object with "picture" and "color". What is not
    // given stays unset in the look.
    if (const auto picture = value.isString() ? value.asString() : value["picture"].asString(); !picture.empty())
        look.picture = &TextureCache::getInstance().picture(picture);
    if (value.has("color"))
        look.titleColor = paintOf(value["color"]).color;
    return look;
}

std::string translated(JsonView key)
{
    // An empty key means no text and is not looked up.
    return key.asString().empty() ? std::string() : LayoutLibrary::getInstance().translate(key.asString());
}

} // namespace

NodePtr WidgetBuilder::build(const WidgetSpec& spec, Size room)
{
    const WidgetBuilder builder(spec, room);
    NodePtr node = builder.create();
    builder.finish(*node);
    return node;
}

WidgetPtr WidgetBuilder::buildWidget(const WidgetSpec& spec, Size room)
{
    const NodePtr node = build(spec, room);
    if (auto widget = std::dynamic_pointer_cast<Widget>(node))
        return widget;
    // A description whose node is no Widget, such as a label, is wrapped in a plain one, so that
    // callers get a Widget either way.
    auto panel = make<Widget>();
    panel->addChild(node);
    return panel;
}

void WidgetBuilder::buildRoot(Widget& root, const WidgetSpec& spec)
{
    const WidgetBuilder builder(spec, DesignSize);
    // The root exists already, so create() is skipped and the description is applied to it as to a
    // panel.
    builder.setUpPanel(root);
    builder.finish(root);
}

NodePtr WidgetBuilder::create() const
{
    const std::string kind = m_spec["is"].asString();
    if (kind == "label")
        return createLabel();
    if (kind == "image")
        return createImage();
    if (kind == "button")
        return createButton();
    if (kind == "digits")
        return make<DigitLabel>(m_spec["picture"].asString(), text());
    if (kind == "bar")
        return createBar();
    if (kind == "field")
        return createField();
    if (kind == "scroll")
        return createScroll();
    // A kind that is missing or not listed above also becomes a panel.
    const auto panel = make<Widget>();
    setUpPanel(*panel);
    return panel;
}

void WidgetBuilder::setUpPanel(Widget& panel) const
{
    setUpWidget(panel);
    // A panel without a size of its own fills its room.
    panel.setSize(givenSize().value_or(m_room));
}

void WidgetBuilder::setUpWidget(Widget& widget) const
{
    // Kept for later: clone() builds from this description and room, and playTimeline() reads its
    // timelines from it.
    widget.m_spec = m_shared;
    widget.m_describedIn = m_room;
    widget.m_glow = m_spec["glow"].asFloat();
    if (m_spec.has("picture"))
        widget.setPicture(m_spec["picture"].asString());
    if (m_spec.has("fill")) {
        const Paint fill = paintOf(m_spec["fill"]);
        widget.setFill(fill.color, fill.opacity);
    }
    // Set only when the layout says so; otherwise having a tap callback decides whether the widget
    // can be touched.
    if (m_spec.has("touch"))
        widget.setTouchEnabled(m_spec["touch"].asBool());
}

NodePtr WidgetBuilder::createImage() const
{
    const auto image = make<ImageWidget>();
    setUpWidget(*image);
    // Without a size the image keeps that of its picture and follows later pictures. With one it
    // is marked as sized, and later pictures are drawn into that size.
    if (const auto size = givenSize())
        image->setSize(*size);
    image->setFitting(m_spec["fit"].asBool());
    image->setFlippedX(m_spec["flip"].asBool());
    return image;
}

NodePtr WidgetBuilder::createButton() const
{
    const auto button = make<Button>();
    setUpWidget(*button);
    button->m_usualLook.titleColor = paintOf(m_spec["color"]).color;
    button->m_pressedLook = lookOf(m_spec["pressed"]);
    button->m_greyedLook = lookOf(m_spec["greyed"]);
    button->m_sound = m_spec["sound"].asString();
    button->m_padding = m_spec["padding"].asFloat();
    button->m_lift = m_spec["lift"].asFloat();
    styleText(*button->m_title);
    // The fallback is the picture's size, so setUpWidget() must have set the picture by now.
    button->setSize(givenSize().value_or(button->picture().size));
    button->setIcon(m_spec["icon"].asString(), m_spec["iconSize"].asFloat());
    button->setTitle(text());
    return button;
}

NodePtr WidgetBuilder::createLabel() const
{
    const auto label = make<Label>();
    const Vec2 align(shareOf(m_spec["align"], "left", "right"), shareOf(m_spec["valign"], "top", "bottom"));
    styleText(*label);
    // The shares 0, 0.5 and 1 become 0, 1 and 2, so this relies on the enumerators standing in
    // that order, from left to right and from top to bottom.
    label->setAlign(static_cast<TextAlign>(align.x * 2), static_cast<VerticalAlign>(align.y * 2));
    // The anchor follows the alignment, so the text grows away from its aligned edge. The vertical
    // share counts from the top but the anchor from the bottom, hence the 1 minus.
    label->setAnchor({align.x, 1 - align.y});
    // Text wraps by default only in a label with a given size; "wrap" overrides that either way.
    label->setWrapping(m_spec["wrap"].asBool(givenSize().has_value()));
    label->setBox(givenSize().value_or(Size{lengthOf(m_spec["width"], m_room.width), 0}));
    label->setText(text());
    return label;
}

NodePtr WidgetBuilder::createBar() const
{
    const auto bar = make<Bar>();
    bar->setPicture(m_spec["picture"].asString());
    // The picture is set first, as the fallback is the size the bar has after that.
    bar->setSize(givenSize().value_or(bar->size()));
    bar->setTrack(m_spec["track"].asString(), m_spec["padding"].asFloat());
    bar->setMidpoint(m_spec["flip"].asBool() ? Vec2(1, 1) : Vec2(0, 0));
    bar->setPercent(m_spec["percent"].asFloat());
    return bar;
}

NodePtr WidgetBuilder::createField() const
{
    const auto field = make<TextField>();
    styleText(*field->m_label);
    styleText(*field->m_placeholder);
    // The padding must be set before setUpPanel(), whose setSize() lays out both labels with it.
    field->m_padding = m_spec["padding"].asFloat();
    setUpPanel(*field);
    field->setPlaceholder(translated(m_spec["placeholder"]));
    // The limit goes before the text, because setText() cuts by the limit in force when it is
    // called.
    field->setMaxLength(m_spec["maxLength"].asInt());
    field->setText(text());
    return field;
}

NodePtr WidgetBuilder::createScroll() const
{
    const auto pane = make<ScrollPane>(givenSize().value_or(m_room));
    // Only a default: place() replaces it when the layout gives an anchor.
    pane->setAnchor(Middle);
    pane->followLayoutPriority();
    return pane;
}

void WidgetBuilder::finish(Node& node) const
{
    node.setName(m_spec["name"].asString());
    node.setTag(m_spec["tag"].asInt(NoTag));
    node.setZOrder(m_spec["z"].asInt());
    node.setVisible(!m_spec["hidden"].asBool());
    node.setOpacity(m_spec["opacity"].asInt(Opaque));
    node.setRotation(m_spec["rotation"].asFloat());
    node.setScale(m_spec["scale"].asFloat(1));
    // Without "clip" the node keeps its own setting, so a kind that clips by itself goes on doing
    // so.
    node.setClipping(m_spec["clip"].asBool(node.isClipping()));
    // No white default here, as it would overwrite the colour that styleText() has given a label.
    if (m_spec.has("tint"))
        node.setColor(paintOf(m_spec["tint"]).color);
    place(node);
    addChildren(node);
}

void WidgetBuilder::place(Node& node) const
{
    if (m_spec.has("anchor"))
        node.setAnchor(pairOf(m_spec["anchor"], {}));
    else if (dynamic_cast<Widget*>(&node))
        node.setAnchor(Middle);

    // The middle of the room is the default. "at" comes before "rect", whose first two numbers are
    // the position of a corner, not of the anchor.
    Vec2 position = m_room.center();
    if (m_spec.has("at")) {
        position = pairOf(m_spec["at"], m_room);
    } else if (m_spec.has("rect")) {
        position = pairOf(m_spec["rect"], m_room);
        node.setPositionedByCorner(true);
    } else if (m_spec["is"].asString() == "panel") {
        // Moves from the middle to the corner, so that the panel is still centred: 100 by 100 in a
        // room of 400 by 300 gets its corner at (150, 100).
        position -= node.size().center();
        node.setPositionedByCorner(true);
    }
    // Shifts a repeated node by its number of steps: a "step" of [0, -50] with "repeat" 3 puts it
    // 150 lower.
    node.setPosition(position + pairOf(m_spec["step"], m_room) * m_spec["repeat"].asFloat());
}

void WidgetBuilder::addChildren(Node& node) const
{
    auto* pane = dynamic_cast<ScrollPane*>(&node);
    // This node's size is the children's room. In a scroll pane they go into the container, which
    // moves with the content, and not into the pane itself.
    for (const JsonView child : m_spec["children"])
        (pane ? pane->container() : node).addChild(build({m_shared, &child.value()}, node.size()));
    if (pane)
        pane->fitContent();

    auto* panel = dynamic_cast<Widget*>(&node);
    // The value of "column" or "row" is the gap, and "column" wins if both are there. Set after
    // the children are added, so that the first line-up already includes them.
    const bool upright = m_spec.has("column");
    if (panel && (upright || m_spec.has("row")))
        panel->setArrangement(
            {upright, m_spec[upright ? "column" : "row"].asFloat(), shareOf(m_spec["pack"], "start", "end")});
}

std::optional<Size> WidgetBuilder::givenSize() const
{
    // "rect" holds x, y, width and height, so its size starts at element 2, and it takes
    // precedence over "size". No value tells the caller to use the default of its kind.
    const bool isRect = m_spec.has("rect");
    if (!isRect && !m_spec.has("size"))
        return std::nullopt;
    const Vec2 size = isRect ? pairOf(m_spec["rect"], m_room, 2) : pairOf(m_spec["size"], m_room);
    // "width" alone changes the width of a style that brings its size.
    return Size{m_spec.has("width") ? lengthOf(m_spec["width"], m_room.width) : size.x, size.y};
}

std::string WidgetBuilder::text() const
{
    // "literal" is shown as written and wins over "text", which is a key to translate.
    return m_spec.has("literal") ? m_spec["literal"].asString() : translated(m_spec["text"]);
}

void WidgetBuilder::styleText(Label& label) const
{
    TextStyle style;
    style.size = m_spec["font"].asFloat(style.size);
    style.bold = m_spec["bold"].asBool();
    style.italic = m_spec["italic"].asBool();
    style.topColor = paintOf(m_spec["gradient"][0]).color;
    style.bottomColor = paintOf(m_spec["gradient"][1]).color;
    // The outline grows with the font: size 30 gets a width of 3. Without an outline colour the
    // style's default outline stays.
    if (m_spec["outline"].isString()) {
        style.outline = style.size * OutlineShare;
        style.outlineColor = paintOf(m_spec["outline"]).color;
    }
    label.setStyle(style);
    label.setColor(paintOf(m_spec["color"]).color);
}

} // namespace qen
