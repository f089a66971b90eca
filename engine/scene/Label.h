// UTF-8 text in the game's font, in the node's colour. It is as large as its text unless it has a box, in which it
// wraps, is aligned and gets smaller until it fits. Anchored at its middle.
#pragma once

#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace qen {

enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 22;
    bool bold = false;
    bool italic = false;
    /// The outline's width in points.
    float outline = 0;
    Color outlineColor = Color::hex(0x12083a);
    /// Tint the top and the foot of each line, for a gradient.
    Color topColor = White;
    Color bottomColor = White;
};

/// A stretch of text that may have a colour of its own.
struct TextSpan {
    std::string text;
    std::optional<Color> color;
    int opacity = Opaque;
};

class Label : public Node {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    std::string text() const;
    void setText(std::string text);
    void setSpans(std::vector<TextSpan> spans);
    std::size_t spanCount() const { return m_spans.size(); }
    void setSpanOpacity(std::size_t index, int opacity) { m_spans.at(index).opacity = opacity; }
    std::string shownText() const override { return text(); }

    const TextStyle& style() const { return m_style; }
    void setStyle(const TextStyle& style);
    /// A width or height of 0 follows the text.
    void setBox(Size box);
    Size box() const { return m_box; }
    void setAlign(TextAlign align, VerticalAlign vertical = VerticalAlign::Middle);
    TextAlign align() const { return m_align; }
    VerticalAlign verticalAlign() const { return m_verticalAlign; }
    /// Without wrapping only line feeds start a new line.
    void setWrapping(bool wrapping);

    /// The room the text takes after shrinking.
    Size textSize() const { return m_layout.size; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void arrange();
    bool fitsBox() const;
    void drawGlyphs(Renderer& renderer, const DrawState& state, float outline) const;

    std::vector<TextSpan> m_spans;
    TextStyle m_style;
    Size m_box;
    TextAlign m_align = TextAlign::Center;
    VerticalAlign m_verticalAlign = VerticalAlign::Middle;
    bool m_wrapping = true;

    TextLayout m_layout;
    float m_fittedSize = 0;
};

} // namespace qen
