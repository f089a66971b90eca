/*
 * Keeps a picture, and optionally one frame of it, and draws it stretched over the node's current
 * size.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace qen {

Sprite::Sprite(std::string_view picture)
{
    setAnchor({0.5F, 0.5F});
    setPicture(picture);
}

void Sprite::setPicture(std::string_view name)
{
    setPicture(TextureCache::getInstance().picture(name));
}

void Sprite::setPicture(const Picture& picture)
{
    // Only the address is kept, so the picture must outlive its use here.
    m_picture = &picture;
    m_frame.reset();
    setSize(picture.size);
}

void Sprite::setFrame(const Rect& frame)
{
    m_frame = frame;
    setSize(frame.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state)
{
    const auto [width, height] = size();
    // Flipped, a width of 40 starts at x = 40 and runs by -40.
    const Rect area{m_flippedX ? width : 0, 0, m_flippedX ? -width : width, height};
    if (m_frame)
        renderer.drawFrame(*m_picture, *m_frame, area, state);
    else
        renderer.drawPicture(*m_picture, area, state);
}

} // namespace qen
