#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>

namespace qen {

constexpr int Channels = sizeof(Pixel);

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

    Image image(width, height);
    const stbi_uc* source = decoded.get();
    for (Pixel& pixel : image.pixels) {
        const int alpha = source[3];
        pixel.r = static_cast<std::uint8_t>(source[0] * alpha / 255);
        pixel.g = static_cast<std::uint8_t>(source[1] * alpha / 255);
        pixel.b = static_cast<std::uint8_t>(source[2] * alpha / 255);
        pixel.a = source[3];
        source += Channels;
    }
    return image;
}

bool Image::savePng(const std::string& path) const
{
    return stbi_write_png(path.c_str(), width, height, Channels, pixels.data(), width * Channels) != 0;
}

} // namespace qen
