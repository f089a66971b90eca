// Something to draw: its size is known at once, its pixels are decoded when it is first drawn.
#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/Image.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qen {

class Texture;

enum class Sampling {
    /// Shares a texture with others if it is small.
    Packed,
    /// A texture of its own, for shaders that reach beyond its edges.
    Clamped,
    /// A texture of its own with mipmaps; its sides must be powers of two.
    Repeated,
};

struct Picture {
    static Picture of(Image image, float density = 1);

    bool empty() const { return !decode; }

    std::string name;
    Size size;
    /// Set for a nine-slice picture.
    std::optional<Insets> slice;
    /// The frames of a digit atlas, and by how much neighbours overlap.
    std::map<char, Rect> glyphs;
    float glyphOverlap = 0;
    bool opaque = false;
    Sampling sampling = Sampling::Packed;

    /// The texture cache's business: where the pixels come from, and where they are while they are loaded.
    mutable std::function<Image()> decode;
    mutable std::weak_ptr<Texture> texture;
    mutable Rect uv;
};

} // namespace qen
