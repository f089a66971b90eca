/*
 * Widens the renderer's clip to the whole frame while its children draw, then puts the old clip
 * back, so that what is drawn next stays inside it.
 */
#include "core/screen/BoderLayer.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Layout.h"

namespace qen {

void BoderLayer::init()
{
    add<Layout>(m_layout)->setTouchEnabled(false);
}

void BoderLayer::visit(Renderer& renderer, const DrawState& inherited)
{
    const Rect designArea = renderer.clip();
    const Rect wholeFrame = renderer.view().wholeArea();
    if (wholeFrame == designArea)
        return;
    renderer.setClip(wholeFrame);
    Layer::visit(renderer, inherited);
    renderer.setClip(designArea);
}

} // namespace qen
