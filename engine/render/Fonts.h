// The game's typeface, regular and bold, with a fallback for CJK names. Glyphs are rasterised when first drawn.
#pragma once

#include "engine/io/Singleton.h"
#include "engine/render/Picture.h"
#include "engine/render/TextLayout.h"

#include <array>
#include <unordered_map>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace qen {

struct Glyph {
    Picture picture;
    /// From the pen to the picture's bottom-left corner.
    Vec2 offset{};
};

class Fonts : public Singleton<Fonts> {
public:
    Fonts();

    /// How far the character moves the pen, in points.
    float advance(char32_t character, Font font);
    /// The character thickened by `outline` points, with `density` pixels to the point.
    const Glyph& glyph(char32_t character, Font font, float outline, float density);

private:
    enum Face { Regular, Bold, Fallback, FaceCount };

    FT_FaceRec_* open(Face face);
    FT_FaceRec_* faceFor(char32_t character, bool bold);
    Glyph rasterise(char32_t character, Font font, float outline, float density);

    FT_LibraryRec_* m_library = nullptr;
    std::array<std::optional<FT_FaceRec_*>, FaceCount> m_faces;
    /// At a font size of 1.
    std::unordered_map<std::uint64_t, float> m_advances;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
};

} // namespace qen
