// Breaks UTF-8 text into lines and gives every character its place.
#pragma once

#include "engine/render/Geometry.h"

#include <span>
#include <string_view>
#include <vector>

namespace qen {

/// The height of a line as a share of the font size.
constexpr float LineSpacing = 1.25F;

enum class TextAlign { Left, Center, Right };

struct Font {
    float size = 0;
    bool bold = false;
};

struct PlacedGlyph {
    char32_t character = 0;
    /// On the baseline, from the text's top-left corner: y is negative.
    Vec2 pen{};
    std::size_t span = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Size size;
};

/// Takes the first character off a text that is not empty. A byte that is no UTF-8 counts as one U+FFFD.
char32_t takeCharacter(std::string_view& text);

/// Lays the spans out as one text. Lines break at line feeds and, with a `wrapWidth` above 0, at spaces, between CJK
/// characters, and inside a word that is longer than a line.
TextLayout layOutText(std::span<const std::string_view> spans, Font font, float wrapWidth, TextAlign align);

} // namespace qen
