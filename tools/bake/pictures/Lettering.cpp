/*
 * Measures text with cairo and writes it as layered SVG text elements. The constructor takes the
 * style from a picture's JSON, and later sizes derive from the font size, the outline and the
 * constants below. Measuring and markup split a text into lines in the same way, so the room
 * worked out for a text fits what is then drawn.
 */
#include "tools/bake/pictures/Lettering.h"

#include "tools/bake/pictures/Sketchbook.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace qen::bake {
namespace {

// In font sizes.
constexpr double CapitalHeight = 0.65;
constexpr double LineHeight = 1.1;
constexpr double DefaultOutline = 0.075;
constexpr double SlantOverhang = 0.1;
constexpr double GlowRadius = 0.09;

constexpr int SlantDegrees = 12;
/// A blur has faded out at this many radii.
constexpr double GlowReach = 2.5;

// A newline at the end adds no line, but an empty line in the middle counts: "A\n\nB" gives three.
// An empty text gives none.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

/// In font sizes; measured large, where rounding to pixels does not matter.
double advanceOf(const std::string& line)
{
    constexpr double MeasuringSize = 1000;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* context = cairo_create(surface);
    // Bold to match the weight of 700 in markup(). The slant is left out because skewX leans the
    // letters without changing their advance.
    cairo_select_font_face(context, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, MeasuringSize);
    cairo_text_extents_t extents{};
    cairo_text_extents(context, line.c_str(), &extents);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    return extents.x_advance / MeasuringSize;
}

} // namespace

// The default outline needs m_fontSize, which is declared before it and so is set first. A font
// size of 40 gives an outline of 3; a size of 20 would give 1.5 and is raised to 2.
Lettering::Lettering(JsonView picture)
    : m_fontSize(picture["font"].asDouble()),
      m_outline(picture["outline"].asDouble(std::max(2.0, m_fontSize * DefaultOutline))),
      m_italic(picture["italic"].asBool()), m_fill(picture["fill"].asString("#fff")),
      m_ink(picture["ink"].asString("#12083a")), m_glow(picture["glow"].asString())
{
}

double Lettering::glowRadius() const
{
    return m_glow.empty() ? 0 : m_fontSize * GlowRadius;
}

double Lettering::margin() const
{
    // At font size 40 with the default outline, that is 3 for the outline, 9 for a glow and 4 for
    // the slant: 16 in all.
    return std::ceil(m_outline + glowRadius() * GlowReach + (m_italic ? m_fontSize * SlantOverhang : 0));
}

double Lettering::width(const std::string& text) const
{
    double widest = 0;
    for (const std::string& line : linesOf(text))
        widest = std::max(widest, advanceOf(line));
    return std::round(widest * m_fontSize);
}

double Lettering::height(const std::string& text) const
{
    const auto lineCount = static_cast<double>(linesOf(text).size());
    return std::ceil(lineCount * LineHeight * m_fontSize + 2 * (m_outline + glowRadius() * GlowReach));
}

std::string Lettering::markup(const std::string& text, double x, double y) const
{
    const std::vector<std::string> lines = linesOf(text);
    std::string markup = R"(<g font-weight="700" text-anchor="middle" stroke-linejoin="round">)";
    // Moves up to the first line, so that the block as a whole is centred on y. Two lines at font
    // size 40 end up 22 above and 22 below it.
    y -= static_cast<double>(lines.size() - 1) * LineHeight * m_fontSize / 2;
    for (const std::string& line : lines) {
        // The translation comes before the skew, so each line leans around its own centre and not
        // around the origin of the picture.
        const auto pass = [&](const std::string& paint) {
            return fmt::format(
                R"svg(<text transform="translate({} {}) skewX({})" y="{}" font-size="{}" {}>{}</text>)svg", x, y,
                m_italic ? -SlantDegrees : 0, m_fontSize * CapitalHeight / 2, m_fontSize, paint, escapeMarkup(line));
        };
        if (!m_glow.empty())
            markup += pass(fmt::format(R"svg(fill="{0}" stroke="{0}" stroke-width="{1}" filter="blur({2}px)")svg",
                                       m_glow, 2 * m_outline + glowRadius(), glowRadius()));
        // A stroke straddles the edge of a letter, so only half its width shows outside; hence the
        // doubling. The fill is painted last to cover the inner half.
        markup += pass(fmt::format(R"(fill="none" stroke="{}" stroke-width="{}")", m_ink, 2 * m_outline));
        markup += pass(fmt::format(R"(fill="{}")", m_fill));
        y += LineHeight * m_fontSize;
    }
    return markup + "</g>";
}

} // namespace qen::bake
