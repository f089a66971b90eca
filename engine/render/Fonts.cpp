/*
 * Measures and draws characters with FreeType and caches both results. advance() and glyph() look
 * in their maps first; on a miss faceFor() picks a face, opened on first use, and rasterise()
 * builds the picture. Failures are cached as well, as a zero advance or an empty glyph, and are
 * not tried again.
 */
#include "engine/render/Fonts.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <cmath>

namespace qen {
namespace {

constexpr std::array FaceFiles{"fonts/regular.ttf", "fonts/bold.ttf", "fonts/fallback.ttc"};

/// FreeType measures in 64ths of a pixel.
FT_Long toFixed(float pixels)
{
    return std::lround(pixels * 64);
}

// Packs everything into one number: the character below bit 24, bold at 24, then density from 25,
// outline from 33 and size from 43. Density must stay below 64 and outline below 256 to keep out
// of the next field. Fractions are held in quarters, so a size of 12.5 becomes 50.
std::uint64_t keyOf(char32_t character, bool bold, float size = 0, float outline = 0, float density = 0)
{
    const auto quarters = [](float value) { return static_cast<std::uint64_t>(value * 4); };
    return character | std::uint64_t{bold} << 24 | quarters(density) << 25 | quarters(outline) << 33 |
           quarters(size) << 43;
}

/// The coverage as white, with a clear pixel all round so that filtering fades the edges out.
Image imageOf(const FT_Bitmap& bitmap)
{
    Image image(static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2);
    for (int y = 0; y < image.height - 2; ++y) {
        for (int x = 0; x < image.width - 2; ++x) {
            // Rows lie `pitch` bytes apart, which can be more than the width.
            const std::uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
            image.at(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return image;
}

} // namespace

Fonts::Fonts()
{
    FT_Init_FreeType(&m_library);
}

float Fonts::advance(char32_t character, Font font)
{
    const auto [entry, isNew] = m_advances.try_emplace(keyOf(character, font.bold), 0);
    if (isNew) {
        FT_Face face = faceFor(character, font.bold);
        // FreeType returns 0 on success. Unscaled advances are in font units: 1024 of 2048 to the
        // em is 0.5, which makes 10 points at size 20.
        if (face && !FT_Load_Char(face, character, FT_LOAD_NO_SCALE))
            entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second * font.size;
}

const Glyph& Fonts::glyph(char32_t character, Font font, float outline, float density)
{
    const auto [entry, isNew] = m_glyphs.try_emplace(keyOf(character, font.bold, font.size, outline, density));
    if (isNew)
        entry->second = rasterise(character, font, outline, density);
    // References into an unordered_map survive later insertions, so callers may hold several
    // glyphs at once.
    return entry->second;
}

FT_Face Fonts::open(Face face)
{
    auto& opened = m_faces[face];
    // emplace() stores a null face before FreeType fills it in, so a file that fails is tried and
    // logged only once.
    if (!opened && FT_New_Face(m_library, Files::resourcePath(FaceFiles[face]).c_str(), 0, &opened.emplace()))
        Log::missing("font", FaceFiles[face]);
    return *opened;
}

FT_Face Fonts::faceFor(char32_t character, bool bold)
{
    FT_Face own = open(bold ? Bold : Regular);
    if (own && FT_Get_Char_Index(own, character))
        return own;
    FT_Face fallback = open(Fallback);
    return fallback ? fallback : own;
}

Glyph Fonts::rasterise(char32_t character, Font font, float outline, float density)
{
    FT_Face face = faceFor(character, font.bold);
    FT_Glyph shape = nullptr;
    if (!face || FT_Set_Char_Size(face, 0, toFixed(font.size * density), 0, 0) ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape))
        return {};

    if (FT_Stroker stroker = nullptr; outline > 0 && !FT_Stroker_New(m_library, &stroker)) {
        FT_Stroker_Set(stroker, toFixed(outline * density), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces `shape` by its outer border and frees the old one; filled, that border is the
        // whole thickened character.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    Glyph glyph;
    if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
        Image image = imageOf(rendered.bitmap);
        // `top` counts up from the baseline. With 10 rows and a top of 8 the image is 12 high, and
        // 8 + 1 - 12 puts its bottom 3 pixels below the pen. The height must be read before the
        // image is moved away.
        glyph.offset = Vec2(rendered.left - 1, rendered.top + 1 - image.height) / density;
        glyph.picture = Picture::of(std::move(image), density);
    }
    FT_Done_Glyph(shape);
    return glyph;
}

} // namespace qen
