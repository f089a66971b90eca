/*
 * Flattens the spans into one row of letters with their advances, cuts that row into lines and
 * places the glyphs line by line. Lines are views into the vector of letters, so it has to outlive
 * them unchanged. Each letter carries the index of its span, through which a placed glyph can be
 * traced back.
 */
#include "engine/render/TextLayout.h"

#include "engine/io/Utf8.h"
#include "engine/render/Fonts.h"

#include <algorithm>
#include <bit>

namespace qen {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstCjkCharacter = 0x2E80;
/// From the top of a line, as a share of the font size: puts capitals in the middle of the line.
constexpr float Baseline = 0.96F;

struct Letter {
    char32_t character;
    float advance;
    std::size_t span;
};
using Line = std::span<const Letter>;

std::vector<Letter> lettersOf(std::span<const std::string_view> spans, Font font)
{
    std::vector<Letter> letters;
    for (std::size_t span = 0; span < spans.size(); ++span) {
        for (std::string_view rest = spans[span]; !rest.empty();) {
            const char32_t character = takeCharacter(rest);
            // Line feeds stay in the row, without width, for breakLines() to find. Other control
            // characters, tabs included, are dropped.
            if (character == '\n')
                letters.push_back({character, 0, span});
            else if (character >= ' ')
                letters.push_back({character, Fonts::getInstance().advance(character, font), span});
        }
    }
    return letters;
}

float widthOf(Line line)
{
    float width = 0;
    for (const Letter& letter : line)
        width += letter.advance;
    return width;
}

std::vector<Line> breakLines(Line letters, float wrapWidth)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    std::size_t wordStart = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        // A word starts after a space, and each character from FirstCjkCharacter on is a word of
        // its own.
        if (character >= FirstCjkCharacter || (i > 0 && letters[i - 1].character == ' '))
            wordStart = i;
        width += letters[i].advance;

        if (character == '\n') {
            lines.push_back(letters.subspan(start, i - start));
            start = i + 1;
            width = 0;
        } else if (wrapWidth > 0 && width > wrapWidth && character != ' ' && i > start) {
            // With letters 1 wide and a wrapWidth of 5, "ab cdef" overflows at the "e": the line
            // becomes "ab", its space trimmed, and "cde" starts the next with a width of 3. A word
            // that began the line is cut before the letter that overflows.
            const std::size_t next = wordStart > start ? wordStart : i;
            Line line = letters.subspan(start, next - start);
            while (!line.empty() && line.back().character == ' ')
                line = line.first(line.size() - 1);
            lines.push_back(line);
            start = next;
            width = widthOf(letters.subspan(start, i + 1 - start));
        }
    }
    // Runs for an empty text too, so there is at least one line.
    lines.push_back(letters.subspan(start));
    return lines;
}

} // namespace

char32_t takeCharacter(std::string_view& text)
{
    const auto character = Utf8::first(text);
    // At least one byte goes each time, or the loop in lettersOf() would not end.
    text.remove_prefix(character ? character->length : 1);
    return character ? character->code : Replacement;
}

TextLayout layOutText(std::span<const std::string_view> spans, Font font, float wrapWidth, TextAlign align)
{
    const std::vector<Letter> letters = lettersOf(spans, font);
    const std::vector<Line> lines = breakLines(letters, wrapWidth);

    TextLayout layout;
    for (const Line line : lines)
        layout.size.width = std::max(layout.size.width, widthOf(line));
    for (const Line line : lines) {
        // The alignment counts as 0, 1 or 2 halves of the spare width: with 30 to spare, a line
        // starts at 0, 15 or 30. The height so far is that of the lines above.
        Vec2 pen((layout.size.width - widthOf(line)) * static_cast<float>(align) / 2,
                 -layout.size.height - font.size * Baseline);
        for (const Letter& letter : line) {
            if (letter.character != ' ')
                layout.glyphs.push_back({letter.character, pen, letter.span});
            pen.x += letter.advance;
        }
        layout.size.height += font.size * LineSpacing;
    }
    return layout;
}

} // namespace qen
