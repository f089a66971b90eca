// One picture of a manifest, put together as an SVG document that stands alone.
#pragma once

#include "engine/io/Json.h"
#include "tools/bake/pictures/Sketchbook.h"

#include <span>

namespace qen::bake {

struct Composition {
    std::string svg;
    /// Size, density, and the slices or glyphs, as the picture index has them.
    Json::Value indexEntry;
};

/// Looks ids up in `sketchbooks`, in their order. Throws when a drawing, a parameter or the size is missing.
Composition compose(JsonView picture, std::span<const Sketchbook* const> sketchbooks);

} // namespace qen::bake
