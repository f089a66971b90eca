/*
 * Sets up screen-sized nodes placed by their corner, and lets a colour layer fill its rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"

namespace qen {

Layer::Layer()
{
    Node::setSize(DesignSize);
    setAnchor({0.5F, 0.5F});
    setPositionedByCorner(true);
}

ColorLayer::ColorLayer(Color color, int opacity)
{
    setColor(color);
    setOpacity(opacity);
    // Lets children show even while the fill's own opacity is 0.
    setCascading(false);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state)
{
    renderer.fill(Rect::of(size()), state);
}

} // namespace qen
