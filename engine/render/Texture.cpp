/*
 * Holds one GL texture and uploads pixels to it whole, as a rectangle or as a run of rows. The
 * constructor and both writes leave the texture bound to the active unit and need its context to
 * be current.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

namespace qen {

Texture::Texture(int width, int height, const Pixel* pixels, Sampling sampling)
    : m_bytes(sizeof(Pixel) * width * height)
{
    const bool repeats = sampling == Sampling::Repeated;
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL's initial filter expects mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeats ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Mipmaps are made from the pixels just uploaded; write() and writeRows() do not renew them.
    if (repeats)
        glGenerateMipmap(GL_TEXTURE_2D);
}

Texture::~Texture()
{
    if (m_id != 0)
        glDeleteTextures(1, &m_id);
}

void Texture::write(int x, int y, const Image& image) const
{
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

void Texture::writeRows(const Image& image, int firstRow, int rows) const
{
    glBindTexture(GL_TEXTURE_2D, m_id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    &image.pixels[static_cast<std::size_t>(firstRow) * image.width]);
}

} // namespace qen
