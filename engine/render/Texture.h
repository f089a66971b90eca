// A GL texture. It deletes itself, unless its context was lost first.
#pragma once

#include "engine/render/Picture.h"

namespace qen {

class Texture {
public:
    /// Without pixels the content is undefined until it is written or drawn into.
    Texture(int width, int height, const Pixel* pixels = nullptr, Sampling sampling = Sampling::Clamped);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    void write(int x, int y, const Image& image) const;
    /// Writes whole rows of the image, from `firstRow` on.
    void writeRows(const Image& image, int firstRow, int rows) const;
    /// Forgets the texture without telling GL, whose context is gone.
    void abandon() { m_id = 0; }

    unsigned id() const { return m_id; }
    std::size_t bytes() const { return m_bytes; }

    /// The frame in which it was last drawn.
    std::uint64_t lastUse = 0;
    /// Many small pictures share it.
    bool isPage = false;

private:
    unsigned m_id = 0;
    std::size_t m_bytes;
};

} // namespace qen
