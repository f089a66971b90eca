/*
 * Lays a string out as a row of atlas frames in a single walk over its characters, which measures
 * when the text or atlas changes and draws in each frame, so size and picture agree.
 */
#include "engine/scene/DigitLabel.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace qen {

DigitLabel::DigitLabel(std::string_view atlas, std::string text) : m_text(std::move(text))
{
    setAnchor({0.5F, 0.5F});
    setAtlas(atlas);
}

void DigitLabel::setAtlas(std::string_view name)
{
    // Kept as a pointer because the cache's references stay valid; an empty name gives an empty
    // picture, so this is not null after construction.
    m_atlas = &TextureCache::getInstance().picture(name);
    setText(m_text);
}

void DigitLabel::setText(std::string text)
{
    m_text = std::move(text);
    setSize({arrange([](const Rect&, float) {}), m_atlas->size.height});
}

void DigitLabel::draw(Renderer& renderer, const DrawState& state)
{
    arrange([&](const Rect& frame, float x) {
        renderer.drawFrame(*m_atlas, frame, {x, 0, frame.width, frame.height}, state);
    });
}

float DigitLabel::arrange(const std::function<void(const Rect& frame, float x)>& onGlyph) const
{
    // With an overlap of 2, glyphs 10 and 8 wide start at 0 and 8, and the width is 16: nothing is
    // taken off after the last.
    float x = 0;
    float width = 0;
    for (const char character : m_text) {
        const auto glyph = m_atlas->glyphs.find(character);
        if (glyph == m_atlas->glyphs.end() || glyph->second.empty())
            continue;
        onGlyph(glyph->second, x);
        width = x + glyph->second.width;
        x = width - m_atlas->glyphOverlap;
    }
    return width;
}

} // namespace qen
