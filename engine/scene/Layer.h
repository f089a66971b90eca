// Nodes that cover the screen: a plain layer, one filled with a colour, and the scene at the root.
#pragma once

#include "engine/scene/Node.h"

namespace qen {

/// As large as the design area until told otherwise, placed by its corner and scaled about its middle.
class Layer : public Node {
public:
    Layer();
};

/// Its colour and opacity are those of its fill and do not reach its children.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = Black, int opacity = 0);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

class Scene : public Layer {};

} // namespace qen
