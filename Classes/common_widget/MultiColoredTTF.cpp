/*
 * Lays text out by hand, because each colour segment becomes a label of its own. setColoredString
 * cuts the text into pieces, fittingLength decides how much of a piece the current line can take,
 * addPiece appends it, and finishLine shifts the completed line for its alignment. Every change of
 * text or style removes all labels and lays everything out again.
 */
#include "common_widget/MultiColoredTTF.h"

#include <algorithm>

namespace qen {
namespace {

constexpr float LineGap = 6;
constexpr char32_t LastAscii = 126;
/// Shares of the font size: the room an ASCII character is given, and the indent of a line that starts with one.
constexpr float AsciiWidth = 0.5F;
constexpr float AsciiIndent = 0.125F;

bool isAscii(char byte)
{
    // In UTF-8 each byte of a character outside ASCII is 128 or more, so any one byte is enough to
    // tell.
    return static_cast<unsigned char>(byte) <= LastAscii;
}

/// The bytes that fit, counting half an em for an ASCII character and an em for any other.
std::size_t countedLength(std::string_view text, float roomInEms, bool takesOneAnyway)
{
    // A room of 5 em holds ten ASCII characters or five others. An empty line takes its first
    // character even if the box is too narrow, otherwise the caller would open new lines for ever.
    std::size_t length = 0;
    for (std::string_view rest = text; !rest.empty(); length = text.size() - rest.size()) {
        roomInEms -= takeCharacter(rest) <= LastAscii ? AsciiWidth : 1;
        if (roomInEms < 0 && !(takesOneAnyway && length == 0))
            break;
    }
    return length;
}

} // namespace

MultiColoredTTF::MultiColoredTTF(std::string text, float fontSize, Size box, TextAlign align)
    : m_text(std::move(text)), m_style{.size = fontSize}, m_fontSize(fontSize), m_box(box), m_align(align)
{
}

void MultiColoredTTF::setStyle(const TextStyle& style)
{
    m_style = style;
    // The given style brings its own size, which must not replace the one used for wrapping.
    m_style.size = m_fontSize;
    setColoredString(m_text);
}

void MultiColoredTTF::setColoredString(std::string text)
{
    m_text = std::move(text);
    removeAllChildren();

    Line line;
    for (const MarkupSegment& segment : checkColorMark(m_text)) {
        // Each round uses up bytes or moves on to an empty line, and an empty line accepts at
        // least one character, so the loop ends.
        for (std::string_view rest = segment.text; !rest.empty();) {
            const std::size_t length = fittingLength(rest.substr(0, rest.find_first_of("\n\r")), line);
            if (length > 0)
                addPiece({std::string(rest.substr(0, length)), segment.color, segment.blinks}, line);
            rest.remove_prefix(length);
            if (rest.empty())
                break;
            // The line end or the space at which the line breaks is used up.
            if (rest.front() == '\n' || rest.front() == '\r' || rest.front() == ' ')
                rest.remove_prefix(1);
            finishLine(line);
            // Only y carries over; labels, width and indent start afresh.
            line = {.y = line.y - m_fontSize - LineGap};
        }
    }
    finishLine(line);
    // line.y is that of the last line: two lines of 24 points put it at -30, which gives a height
    // of 54.
    m_laidOutSize = {m_box.width, m_fontSize - line.y};
}

std::size_t MultiColoredTTF::fittingLength(std::string_view text, const Line& line) const
{
    const float room = m_box.width - line.width;
    const std::size_t counted = countedLength(text, room / m_fontSize, line.labels.empty());
    const auto reallyFits = [&](std::size_t length) {
        const std::string_view piece = text.substr(0, length);
        return layOutText({&piece, 1}, {m_fontSize}, 0, TextAlign::Left).size.width <= room;
    };
    // The count is an estimate, and wide letters can take more than half an em, so the result is
    // also measured.
    if (counted == text.size() && reallyFits(counted))
        return counted;
    if (counted > 0 && counted < text.size() && !isAscii(text[counted - 1]) && reallyFits(counted))
        return counted; // a script without spaces breaks anywhere

    // Words stay whole wherever a space allows it.
    for (auto space = text.rfind(' ', counted); space != std::string_view::npos; space = text.rfind(' ', space - 1)) {
        // The search starts at the counted length itself, so a word that ends exactly there may
        // stay. A space at the very front means that the text moves to the next line, unless this
        // line is still empty.
        if (space == 0 ? !line.labels.empty() : reallyFits(space))
            return space;
        // Going on from 0 would wrap space - 1 round to npos and start the search at the end
        // again.
        if (space == 0)
            break;
    }
    // No space helps. After a piece that ended in a space the word moves down whole; otherwise it
    // is cut at the counted length.
    return line.endsInSpace ? 0 : counted;
}

void MultiColoredTTF::addPiece(const MarkupSegment& piece, Line& line)
{
    const auto label = add<Label>("", m_style);
    showSegments(*label, {&piece, 1});
    if (line.labels.empty() && isAscii(piece.text.front()) && m_align != TextAlign::Center)
        line.indent = m_fontSize * AsciiIndent;

    // x is the middle of the label, hence half its width. For a 160-point box and a 24-point font
    // the first line lies 68 above the node's position.
    label->setPosition(line.indent + line.width + label->size().width / 2, line.y + (m_box.height - m_fontSize) / 2);
    line.labels.push_back(label);
    line.width += label->size().width;
    line.endsInSpace = piece.text.ends_with(' ');
}

void MultiColoredTTF::finishLine(const Line& line) const
{
    if (m_align == TextAlign::Left)
        return;
    // Needs the full width, so it runs once the line has all its pieces: a 120-point line moves
    // left by 60 when centred and by 120 when right-aligned.
    for (const NodePtr& label : line.labels)
        label->setX(label->position().x - (m_align == TextAlign::Center ? line.width / 2 : line.width));
}

void showMarkup(Label& place, std::string_view text)
{
    constexpr int MarkupTag = 0x4d54;
    // The label's own text and the lines of an earlier call both go, so the function can be called
    // repeatedly on one label.
    place.setText("");
    place.removeChildByTag(MarkupTag);
    // Without a width of its own the label does not wrap: only line ends start a new line.
    constexpr float Unbounded = 100'000;
    const Size box = place.box();
    const float fontSize = place.style().size;
    const auto lines = make<MultiColoredTTF>(std::string(text), fontSize,
                                             Size{box.width > 0 ? box.width : Unbounded, fontSize}, place.align());
    lines->setStyle(place.style());
    const float height = lines->laidOutSize().height;
    if (box.height <= 0)
        place.setBox({box.width, height});

    const float room = place.size().height - height;
    const float share = place.verticalAlign() == VerticalAlign::Top      ? 0
                        : place.verticalAlign() == VerticalAlign::Middle ? 0.5F
                                                                         : 1;
    const float top = place.size().height - room * share;
    const float width = box.width > 0 ? box.width : 0;
    const float x = place.align() == TextAlign::Left ? 0 : place.align() == TextAlign::Center ? width / 2 : width;
    lines->setPosition(x, top - fontSize / 2);
    place.addChild(lines, 0, MarkupTag);
}

std::string MultiColoredTTF::shownText() const
{
    std::string plain;
    for (const MarkupSegment& segment : checkColorMark(m_text))
        plain += segment.text;
    return plain;
}

} // namespace qen
