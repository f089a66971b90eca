// A number drawn from a digit atlas, in which punctuation may stand for a word or a mark. Anchored at its middle.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace qen {

class DigitLabel : public Node {
public:
    explicit DigitLabel(std::string_view atlas = {}, std::string text = {});

    void setAtlas(std::string_view name);
    const std::string& text() const { return m_text; }
    /// Characters that the atlas lacks are left out.
    void setText(std::string text);
    std::string shownText() const override { return m_text; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// Calls back with each glyph's frame and its place, and returns the whole width.
    float arrange(const std::function<void(const Rect& frame, float x)>& onGlyph) const;

    const Picture* m_atlas = nullptr;
    std::string m_text;
};

} // namespace qen
