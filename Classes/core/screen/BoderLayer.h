// Draws the border art into the bars that a window of another shape leaves around the design area.
#pragma once

#include "engine/scene/Layer.h"

namespace qen {

class BoderLayer : public Layer {
public:
    explicit BoderLayer(std::string layout) : m_layout(std::move(layout)) {}

    void init() override;
    void visit(Renderer& renderer, const DrawState& inherited) override;

private:
    std::string m_layout;
};

} // namespace qen
