/*
 * Lays out spans of text, shrinks the font until they fit an optional box, and draws the glyphs
 * with an outline, slant and vertical gradient. Every setter that changes the layout ends in
 * arrange(), which stores the layout, the fitted size and the node's size. Drawing and inkArea()
 * only read these, so they must place the text by the same rule.
 */
#include "engine/scene/Label.h"

#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace qen {
namespace {

constexpr float SmallestFontSize = 10;
constexpr float ItalicSlant = 0.2F;
/// The height of a capital letter as a share of the font size.
constexpr float CapitalHeight = 0.7F;

/// Glyph pixels per point: twice the screen's on a coarse screen, where glyphs fall between pixels.
float glyphDensity(float pixelsPerPoint)
{
    // A scale of 0.8 wants 1.6 and gets 2; 3.2 gets 3.5. Rounding up to half steps lets nearby
    // scales share a density.
    const float wanted = std::max(pixelsPerPoint, std::min(2 * pixelsPerPoint, 2.0F));
    return std::ceil(wanted * 2) / 2;
}

/// The share of the spare room that lies before the text: none, half or all.
float roomBefore(auto align)
{
    // Holds only while both enums count 0, 1, 2 in that order.
    return static_cast<float>(align) / 2;
}

} // namespace

Label::Label(std::string text, const TextStyle& style) : m_style(style)
{
    setAnchor({0.5F, 0.5F});
    setText(std::move(text));
}

std::string Label::text() const
{
    std::string whole;
    for (const TextSpan& span : m_spans)
        whole += span.text;
    return whole;
}

void Label::setText(std::string text)
{
    if (m_spans.size() != 1 || m_spans[0].text != text || m_spans[0].color)
        setSpans({{std::move(text)}});
}

void Label::setSpans(std::vector<TextSpan> spans)
{
    m_spans = std::move(spans);
    arrange();
}

void Label::setStyle(const TextStyle& style)
{
    m_style = style;
    arrange();
}

void Label::setBox(Size box)
{
    m_box = box;
    arrange();
}

void Label::setAlign(TextAlign align, VerticalAlign vertical)
{
    m_align = align;
    m_verticalAlign = vertical;
    arrange();
}

void Label::setWrapping(bool wrapping)
{
    m_wrapping = wrapping;
    arrange();
}

void Label::arrange()
{
    // These views point into the strings of m_spans, which must not change during the layout.
    std::vector<std::string_view> texts;
    for (const TextSpan& span : m_spans)
        texts.push_back(span.text);

    // Tries at least once, so a style below the smallest size keeps its own. From 12.5 the sizes
    // are 12.5, 11.5, 10.5 and 9.5, and the last is kept even if it does not fit.
    for (m_fittedSize = m_style.size;; --m_fittedSize) {
        // Without wrapping the box width is held back here, so a long line is shrunk by the check
        // below instead of broken.
        m_layout = layOutText(texts, {m_fittedSize, m_style.bold}, m_wrapping ? m_box.width : 0, m_align);
        if (fitsBox() || m_fittedSize <= SmallestFontSize)
            break;
    }
    // Each axis is settled alone: a box of 200 by 0 makes a node 200 wide and as high as its text.
    Node::setSize(
        {m_box.width > 0 ? m_box.width : m_layout.size.width, m_box.height > 0 ? m_box.height : m_layout.size.height});
}

bool Label::fitsBox() const
{
    // The space above the first line and below the last may stick out.
    const float leading = (LineSpacing - 1) * m_fittedSize;
    return (m_box.width <= 0 || m_layout.size.width <= m_box.width) &&
           (m_box.height <= 0 || m_layout.size.height - leading <= m_box.height);
}

Rect Label::inkArea() const
{
    // Negative when the text overflows at the smallest size; centred text then sticks out equally
    // on both sides.
    const Vec2 room = size().asVector() - m_layout.size.asVector();
    // Heights count upwards: text 40 high in the middle of 100 leaves room for 60, so its top is
    // at 70.
    const float top = size().height - room.y * roomBefore(m_verticalAlign);
    const float leading = (LineSpacing - 1) * m_fittedSize / 2;
    return {room.x * roomBefore(m_align), top - m_layout.size.height + leading, m_layout.size.width,
            std::max(0.0F, m_layout.size.height - 2 * leading)};
}

void Label::draw(Renderer& renderer, const DrawState& state)
{
    // The whole outline goes first, so that no glyph's outline covers its neighbour's face.
    if (m_style.outline > 0)
        drawGlyphs(renderer, state, m_style.outline);
    drawGlyphs(renderer, state, 0);
}

void Label::drawGlyphs(Renderer& renderer, const DrawState& state, float outline) const
{
    const Vec2 room = size().asVector() - m_layout.size.asVector();
    const Vec2 topLeft(room.x * roomBefore(m_align), size().height - room.y * roomBefore(m_verticalAlign));
    const float density = glyphDensity(renderer.pixelsPerPoint());
    const float slant = m_style.italic ? ItalicSlant : 0;

    for (const PlacedGlyph& placed : m_layout.glyphs) {
        const Glyph& glyph =
            Fonts::getInstance().glyph(placed.character, {m_fittedSize, m_style.bold}, outline, density);
        const TextSpan& span = m_spans[placed.span];
        DrawState ink = state;
        ink.color = outline > 0 ? m_style.outlineColor : span.color.value_or(state.color);
        ink.alpha *= static_cast<float>(span.opacity) / Opaque;

        // The gradient runs from the pen's line to the capital height, 14 points at size 20; parts
        // below or above take the end colours. The slant shifts a corner by a fifth of its height,
        // so the pen's line stays put.
        const auto corner = [&](float u, float v) {
            const Vec2 offset = glyph.offset + glyph.picture.size.asVector() * Vec2(u, v);
            const float height = std::clamp(offset.y / (m_fittedSize * CapitalHeight), 0.0F, 1.0F);
            return Corner{topLeft + placed.pen + offset + Vec2(offset.y * slant, 0),
                          {u, v},
                          outline > 0 ? White : mix(m_style.bottomColor, m_style.topColor, height)};
        };
        renderer.drawQuad(glyph.picture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, ink);
    }
}

} // namespace qen
