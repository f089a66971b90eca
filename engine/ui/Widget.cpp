#include "engine/ui/Widget.h"

#include "engine/io/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetBuilder.h"

#include <algorithm>

namespace qen {
namespace {

/// Marks the child that holds what mount() was given, which thus keeps its own tag.
constexpr int MountTag = -100;

// Searches level by level, so a shallow match beats a deep one and earlier siblings beat later
// ones. The root itself is the last resort, when nothing below it has the name.
Node* nearestNamed(Node& root, std::string_view name)
{
    std::vector<Node*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const NodePtr& child : queue[next]->children()) {
            if (child->name() == name)
                return child.get();
            queue.push_back(child.get());
        }
    }
    return root.name() == name ? &root : nullptr;
}

} // namespace

WidgetPtr Widget::load(const std::string& file)
{
    return WidgetBuilder::buildWidget(LayoutLibrary::getInstance().file(file), DesignSize);
}

WidgetPtr Widget::clone() const
{
    // Built anew from the layout description in the same room, so changes made to this widget
    // since then are not carried over. A widget without a description gives an empty one.
    const WidgetPtr copy = m_spec ? WidgetBuilder::buildWidget(m_spec, m_describedIn) : make<Widget>();
    copy->setVisible(true);
    return copy;
}

Node* Widget::find(std::string_view path)
{
    Node* found = this;
    // Each part of the path narrows the search to what the part before it found: "row/icon" finds
    // the nearest "row", then the nearest "icon" from there. An empty path, or one that ends in a
    // slash, gives null.
    for (auto slash = path.find('/'); found && slash != std::string_view::npos; slash = path.find('/')) {
        found = nearestNamed(*found, path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    return found && !path.empty() ? nearestNamed(*found, path) : nullptr;
}

template <typename T>
T& Widget::lookUp(std::string_view path)
{
    if (auto* found = dynamic_cast<T*>(find(path)))
        return *found;
    NodePtr& standIn = m_standIns[{std::string(path), typeid(T)}];
    if (!standIn) {
        Log::missing(find(path) ? "widget of that kind" : "widget", path);
        standIn = make<T>();
    }
    return static_cast<T&>(*standIn);
}

// clang-format off
Node& Widget::node(std::string_view path) { return lookUp<Node>(path); }
Widget& Widget::widget(std::string_view path) { return lookUp<Widget>(path); }
ImageWidget& Widget::image(std::string_view path) { return lookUp<ImageWidget>(path); }
Button& Widget::button(std::string_view path) { return lookUp<Button>(path); }
Label& Widget::label(std::string_view path) { return lookUp<Label>(path); }
DigitLabel& Widget::digits(std::string_view path) { return lookUp<DigitLabel>(path); }
Bar& Widget::bar(std::string_view path) { return lookUp<Bar>(path); }
TextField& Widget::field(std::string_view path) { return lookUp<TextField>(path); }
ScrollPane& Widget::scroll(std::string_view path) { return lookUp<ScrollPane>(path); }
// clang-format on

void Widget::setText(std::string_view path, std::string text)
{
    // The kinds are tried in turn, and anything else goes to label(), which also logs a path that
    // finds nothing.
    Node* target = find(path);
    if (auto* digits = dynamic_cast<DigitLabel*>(target))
        digits->setText(std::move(text));
    else if (auto* button = dynamic_cast<Button*>(target))
        button->setTitle(std::move(text));
    else if (auto* field = dynamic_cast<TextField*>(target))
        field->setText(text);
    else
        label(path).setText(std::move(text));
}

void Widget::mount(std::string_view path, const NodePtr& guest)
{
    Node& host = node(path);
    if (!host.childByTag(MountTag))
        host.addChild(make<Node>(), 0, MountTag);
    const NodePtr holder = host.childByTag(MountTag);
    // A guest that is already mounted here stays as it is; going on would take it off and add it
    // again.
    if (guest && guest->parent() == holder)
        return;
    holder->removeAllChildren();
    if (guest) {
        // Centred by the host's size at this moment; a later resize of the host does not move the
        // guest.
        centerAt(*guest, host.size().center());
        holder->addChild(guest);
    }
}

void Widget::setPicture(std::string_view name)
{
    // Points at the cache's picture and does not copy it.
    m_picture = &TextureCache::getInstance().picture(name);
}

const Picture& Widget::picture() const
{
    return m_picture ? *m_picture : TextureCache::getInstance().picture({});
}

void Widget::setFill(Color color, int opacity)
{
    m_fill = color;
    m_fillOpacity = opacity;
}

void Widget::setArrangement(const Arrangement& arrangement)
{
    m_arrangement = arrangement;
    // Forgetting the old lengths forces a new line-up even if no child has changed.
    m_arrangedLengths.clear();
    arrange();
    scheduleEveryFrame("arrange", [this](float) { arrange(); });
}

void Widget::arrange()
{
    const auto [upright, gap, pack] = *m_arrangement;
    std::vector<float> lengths;
    // Each visible child brings one gap with it, so starting at minus one gap leaves gaps only
    // between children. Heights 30 and 50 with gap 10 give lengths 40 and 60 and a total of 90.
    float total = -gap;
    for (const NodePtr& child : children()) {
        const Size size = child->size();
        const float length = upright ? size.height * child->scaleY() : size.width * child->scaleX();
        lengths.push_back(child->isVisible() ? std::abs(length) + gap : 0);
        total += lengths.back();
    }
    // Until something changes, the children are free to move.
    if (lengths == m_arrangedLengths)
        return;

    // In a panel 200 high with pack 0.5, that total of 90 starts at 55, and the middles lie 70 and
    // 120 from the top. As y grows upwards, they become y 130 and 80. A hidden child has length 0
    // and does not push the next one along.
    float start = ((upright ? size().height : size().width) - total) * pack;
    for (std::size_t i = 0; i < lengths.size(); start += lengths[i++]) {
        Node& child = *children()[i];
        const float middle = start + (lengths[i] - gap) / 2;
        const Vec2 now = child.bounds().center();
        centerAt(child, upright ? Vec2(now.x, size().height - middle) : Vec2(middle, now.y));
    }
    m_arrangedLengths = std::move(lengths);
}

void Widget::visit(Renderer& renderer, const DrawState& inherited)
{
    // Catches changes made since this frame's scheduled call, so that they are not drawn in the
    // old places.
    if (m_arrangement && isVisible())
        arrange();
    Node::visit(renderer, inherited);
}

void Widget::onEnter()
{
    if (m_arrangement)
        setArrangement(*m_arrangement);
    // What a screen shows as it opens; the hall around it only where the frame has bars.
    if (m_picture && isShown() && !worldBounds().intersection(Director::getInstance().view().wholeArea()).empty())
        TextureCache::getInstance().decodeAheadIfLarge(*m_picture);
}

void Widget::onExit()
{
    // A widget that leaves in mid-touch must not come back still pressed.
    letGo();
}

void Widget::draw(Renderer& renderer, const DrawState& state)
{
    if (m_fillOpacity > 0) {
        // The fill lies under the picture and takes on the inherited colour and alpha. It covers
        // the widget's own rectangle, without the glow.
        DrawState paint = state;
        paint.color = state.color * m_fill;
        paint.alpha *= static_cast<float>(m_fillOpacity) / Opaque;
        renderer.fill(Rect::of(size()), paint);
    }
    if (m_picture)
        renderer.drawPicture(*m_picture, pictureArea(), state);
}

Rect Widget::pictureArea() const
{
    return {-m_glow, -m_glow, size().width + 2 * m_glow, size().height + 2 * m_glow};
}

void ImageWidget::setPicture(std::string_view name)
{
    Widget::setPicture(name);
    // Calls the base's setSize(), as the override would mark the image as sized and stop later
    // pictures from setting its size.
    if (!m_sized)
        Widget::setSize(picture().size);
}

void ImageWidget::setSize(Size size)
{
    m_sized = true;
    Widget::setSize(size);
}

void ImageWidget::draw(Renderer& renderer, const DrawState& state)
{
    const Picture& shown = picture();
    // Also keeps the fitting below from dividing by a zero width or height.
    if (shown.empty())
        return;
    Vec2 extent = pictureArea().size().asVector();
    // The smaller ratio keeps the whole picture inside: 200 by 100 in an area of 100 by 100 is
    // scaled by 0.5 to 100 by 50.
    if (m_fitting)
        extent = shown.size.asVector() * std::min(extent.x / shown.size.width, extent.y / shown.size.height);
    // A negative width mirrors the picture. The corner worked out from it is then the right edge:
    // for width 100, x is 100 and the extent runs back to 0.
    if (m_flippedX)
        extent.x = -extent.x;
    const Vec2 corner = size().center() - extent / 2.0F;
    renderer.drawPicture(shown, {corner.x, corner.y, extent.x, extent.y}, state);
}

std::vector<NodePtr> lineageOf(Node& node)
{
    std::vector<NodePtr> lineage;
    for (NodePtr member = share(node); member; member = member->parent())
        lineage.push_back(member);
    return lineage;
}

void centerAt(Node& node, Vec2 point)
{
    // Shifts the position by how far the middle is off, so the anchor need not be known: a middle
    // at (30, 20) sent to (50, 50) moves the node by (20, 30).
    node.setPosition(node.position() + point - node.bounds().center());
}

} // namespace qen
