// The main scene's bars: the hero's head, level and purse at the top, and the five main buttons at the bottom.
#pragma once

#include "engine/ui/Layout.h"

namespace qen {

class TopBar : public Layout {
public:
    explicit TopBar(Callback onAddPower);
    void init() override;

    /// From the player's "attribute" section.
    void showHero();
    void showPower();
    /// At the highest level, the level and the "MAX" mark take turns.
    void animateLevel();
    /// The mark shows only while a free draw or new secret goods wait.
    void showShopMark(bool show);
    /// Lights the main button that leads to this layer; any other layer lights none.
    void showPlace(std::string_view layerName);

private:
    Callback m_onAddPower;
    NodePtr m_shopMark;
};

} // namespace qen
