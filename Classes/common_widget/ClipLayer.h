// A layer that cuts off whatever reaches beyond its rectangle.
#pragma once

#include "engine/scene/Layer.h"

namespace qen {

class ClipLayer : public Layer {
public:
    explicit ClipLayer(const Rect& area = DesignArea)
    {
        setPosition(area.origin());
        Node::setSize(area.size());
        setClipping(true);
    }
};

} // namespace qen
