/*
 * Wraps pixels that are already in memory as a Picture whose decoder returns copies of them.
 */
#include "engine/render/Picture.h"

namespace qen {

Picture Picture::of(Image image, float density)
{
    Picture picture;
    picture.size = {static_cast<float>(image.width) / density, static_cast<float>(image.height) / density};
    picture.decode = [image = std::move(image)] { return image; };
    return picture;
}

} // namespace qen
