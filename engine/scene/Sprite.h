// A picture on the stage, anchored at its middle. It takes the picture's size; given another size it stretches,
// and a picture with nine-slice insets then keeps its corners.
#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace qen {

class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture = {});

    /// An empty name shows nothing.
    void setPicture(std::string_view name);
    void setPicture(const Picture& picture);
    const Picture& picture() const { return *m_picture; }
    /// Shows only this frame of the picture, given in its points from its bottom-left corner.
    void setFrame(const Rect& frame);
    void setFlippedX(bool flipped) { m_flippedX = flipped; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    const Picture* m_picture = nullptr;
    std::optional<Rect> m_frame;
    bool m_flippedX = false;
};

} // namespace qen
