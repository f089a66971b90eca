// Pixels in memory: rows from the top, colours multiplied by their alpha.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qen {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

struct Image {
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Decodes a PNG or JPEG file; empty when that fails.
    static Image load(const std::string& path);
    bool savePng(const std::string& path) const;
    /// Averages the pixels down to a smaller size: each new pixel is the mean of the old ones that it covers.
    Image shrunk(int newWidth, int newHeight) const;

    bool empty() const { return pixels.empty(); }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool operator==(const Image&) const = default;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace qen
