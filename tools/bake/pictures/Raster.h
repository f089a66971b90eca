// From an SVG document to the bytes of a picture file.
#pragma once

#include <string>

namespace qen::bake {

enum class PictureFormat { Png, Jpeg };

/// Draws `svg` over `width` x `height` pixels. A PNG has straight alpha; a JPEG is drawn over black.
std::string rasterise(const std::string& svg, int width, int height, PictureFormat format);

} // namespace qen::bake
