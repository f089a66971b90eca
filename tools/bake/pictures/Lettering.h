// Text in the game's display style, as SVG markup: bold Play with a fill, a dark outline and perhaps a glow.
#pragma once

#include "engine/io/Json.h"

#include <string>

namespace qen::bake {

class Lettering {
public:
    /// Takes the style from a picture's members: "font", "fill", "outline", "ink", "glow" and "italic".
    explicit Lettering(JsonView picture);

    double fontSize() const { return m_fontSize; }
    /// The room that outline, slant and glow need on either side of the letters.
    double margin() const;
    /// The width of the longest line, without the margins.
    double width(const std::string& text) const;
    /// The height of all lines, with the room that outline and glow need.
    double height(const std::string& text) const;
    /// The text with its capitals centred on (x, y).
    std::string markup(const std::string& text, double x, double y) const;

private:
    double glowRadius() const;

    double m_fontSize;
    double m_outline;
    bool m_italic;
    std::string m_fill;
    std::string m_ink;
    std::string m_glow;
};

} // namespace qen::bake
