// A marked-up text (Markup.h) wrapped into lines of single-colour labels. It has no size of its own: its lines start
// at its position, are centred on it or end at it, and the top of the first is half the box's height above it.
// Its own colour is that of the text outside all marks.
#pragma once

#include "common_widget/Markup.h"

namespace qen {

class MultiColoredTTF : public Node {
public:
    MultiColoredTTF(std::string text, float fontSize, Size box, TextAlign align = TextAlign::Left);
    void init() override { setColoredString(m_text); }

    void setColoredString(std::string text);
    /// Outline, weight and tints for every piece; the size stays the one given.
    void setStyle(const TextStyle& style);
    /// The box's width, and the height of all lines.
    Size laidOutSize() const { return m_laidOutSize; }
    /// Without the marks.
    std::string shownText() const override;

private:
    struct Line {
        std::vector<NodePtr> labels;
        float y = 0;
        float indent = 0;
        float width = 0;
        bool endsInSpace = false;
    };

    /// How many bytes of the text, which has no line end, go on the line.
    std::size_t fittingLength(std::string_view text, const Line& line) const;
    void addPiece(const MarkupSegment& piece, Line& line);
    void finishLine(const Line& line) const;

    std::string m_text;
    TextStyle m_style;
    float m_fontSize;
    Size m_box;
    TextAlign m_align;
    Size m_laidOutSize;
};

/// Shows a marked-up text in the place of a layout's label, as a MultiColoredTTF in the label's font, colour, width
/// and alignment. A label whose height follows its text grows to hold all the lines.
void showMarkup(Label& place, std::string_view text);

} // namespace qen
