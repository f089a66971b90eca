/*
 * Sends a pop-up's closing through the scene manager, and empties the content of a Tips on each
 * exit.
 */
#include "core/screen/GameLayer.h"

#include "core/screen/SceneManager.h"

namespace qen {

PopLayer::PopLayer() : GameLayer(Black, DimOpacity)
{
    setTouchEnabled(true);
}

void PopLayer::close(const Value& result)
{
    scenes().popScene(*this, result);
}

void Tips::init()
{
    // Replaces the 185 of PopLayer's constructor with 230.
    setOpacity(DimOpacity);
    m_content = make<Node>();
    addChild(m_content, 1);
}

void Tips::onExit()
{
    m_content->removeAllChildren();
}

} // namespace qen
