#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace qen {
namespace {

constexpr std::size_t Channels = sizeof(Pixel);

/// Weights in 256ths: a pixel of the smaller picture weighs the pixels it covers in both directions, 65536ths in all.
constexpr std::uint32_t WholeWeight = 256;
constexpr int WeightBits = 16;

/// Which pixels of a line `from` long one pixel of a line `to` long covers, from `first` on, and how much of each.
struct Cover {
    int first = 0;
    std::vector<std::uint32_t> weights;
};

std::vector<Cover> coversOf(int from, int to)
{
    std::vector<Cover> covers(static_cast<std::size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * step;
        const double end = std::min((i + 1) * step, static_cast<double>(from));
        Cover& cover = covers[static_cast<std::size_t>(i)];
        cover.first = static_cast<int>(start);
        std::uint32_t given = 0;
        for (int source = cover.first; source < end; ++source) {
            const double share = (std::min(end, source + 1.0) - std::max(start, static_cast<double>(source))) / step;
            cover.weights.push_back(static_cast<std::uint32_t>(std::lround(share * WholeWeight)));
            given += cover.weights.back();
        }
        // Rounding must neither darken nor brighten.
        std::uint32_t& largest = *std::ranges::max_element(cover.weights);
        largest = static_cast<std::uint32_t>(static_cast<int>(largest + WholeWeight) - static_cast<int>(given));
    }
    return covers;
}

} // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

Image Image::load(const std::string& path)
{
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(stbi_load(path.c_str(), &width, &height, nullptr, Channels),
                                                            stbi_image_free);
    if (!decoded)
        return {};

    // Copied over as they are, not into pixels cleared first: a backdrop is megabytes. Opaque ones stay as they are.
    Image image;
    image.width = width;
    image.height = height;
    const auto* source = reinterpret_cast<const Pixel*>(decoded.get());
    image.pixels.assign(source, source + static_cast<std::size_t>(width) * height);
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 255)
            continue;
        const int alpha = pixel.a;
        pixel.r = static_cast<std::uint8_t>(pixel.r * alpha / 255);
        pixel.g = static_cast<std::uint8_t>(pixel.g * alpha / 255);
        pixel.b = static_cast<std::uint8_t>(pixel.b * alpha / 255);
    }
    return image;
}

Image Image::shrunk(int newWidth, int newHeight) const
{
    // Row by row of the result: the source rows that it covers summed down, then those sums across.
    const std::vector<Cover> across = coversOf(width, newWidth);
    const std::vector<Cover> down = coversOf(height, newHeight);
    const auto* source = reinterpret_cast<const std::uint8_t*>(pixels.data());
    const std::size_t rowLength = static_cast<std::size_t>(width) * Channels;
    std::vector<std::uint32_t> column(rowLength);
    Image result(newWidth, newHeight);
    auto* target = reinterpret_cast<std::uint8_t*>(result.pixels.data());
    for (const Cover& rows : down) {
        std::ranges::fill(column, 0);
        const std::uint8_t* line = source + static_cast<std::size_t>(rows.first) * rowLength;
        for (const std::uint32_t weight : rows.weights) {
            std::uint32_t* sum = column.data();
            // The four channels of a pixel side by side, which the compiler turns into one vector operation.
            for (const std::uint8_t* end = line + rowLength; line != end; line += Channels, sum += Channels) {
                sum[0] += line[0] * weight;
                sum[1] += line[1] * weight;
                sum[2] += line[2] * weight;
                sum[3] += line[3] * weight;
            }
        }
        for (const Cover& columns : across) {
            std::array<std::uint32_t, Channels> sum{};
            const std::uint32_t* sums = &column[static_cast<std::size_t>(columns.first) * Channels];
            for (const std::uint32_t weight : columns.weights) {
                sum[0] += sums[0] * weight;
                sum[1] += sums[1] * weight;
                sum[2] += sums[2] * weight;
                sum[3] += sums[3] * weight;
                sums += Channels;
            }
            for (const std::uint32_t channel : sum)
                *target++ = static_cast<std::uint8_t>((channel + (1U << (WeightBits - 1))) >> WeightBits);
        }
    }
    return result;
}

bool Image::savePng(const std::string& path) const
{
    return stbi_write_png(path.c_str(), width, height, Channels, pixels.data(), width * Channels) != 0;
}

} // namespace qen
