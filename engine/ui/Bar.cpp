/*
 * Draws the track picture over the whole widget and maps the progress fill into the same area,
 * inset by the padding, so that both follow the widget's size.
 */
#include "engine/ui/Bar.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace qen {

void Bar::setTrack(std::string_view picture, float padding)
{
    m_track = &TextureCache::getInstance().picture(picture);
    m_padding = padding;
}

void Bar::setFillPicture(std::string_view picture)
{
    const Size kept = size();
    setPicture(picture);
    setSize(kept);
}

void Bar::setShare(double part, double whole)
{
    // A part of 30 in a whole of 120 gives 25, while a negative whole counts as empty too.
    setPercent(whole > 0 ? static_cast<float>(100 * part / whole) : 0);
}

void Bar::draw(Renderer& renderer, const DrawState& state)
{
    const Rect whole = Rect::of(size());
    if (whole.empty())
        return;
    if (m_track)
        renderer.drawPicture(*m_track, whole, state);
    DrawState inside = state;
    // At 200 by 20 with a padding of 2, the fill is drawn 196 by 16.
    inside.transform *=
        mapping(whole, {m_padding, m_padding, whole.width - 2 * m_padding, whole.height - 2 * m_padding});
    ProgressTimer::draw(renderer, inside);
}

} // namespace qen
