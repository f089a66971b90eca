/*
 * Gives the soul layers their shared tabs and teardown.
 */
#include "growth/soul/SoulScreen.h"

#include "common_widget/ScreenHelpers.h"

#include <array>

namespace qen {

void SoulScreen::onExit()
{
    MainSceneLayer::onExit();
    removeAllChildren();
    // Methods such as onPopBack test m_ui to learn whether the layout is still there.
    m_ui = nullptr;
}

void SoulScreen::bindTabs(Tab own)
{
    // Must keep the order of Tab, as the tab index picks the layer.
    static constexpr std::array Layers{"HuntSoulLayer", "SoulLayer", "UpSoulLayer"};
    TabRow(*m_ui, {"btn_first", "btn_second", "btn_third"}, [](int tab) { hub().replaceLayer(Layers[tab]); }).show(own);
    m_ui->onTap("btn_return", [] { hub().replaceLayer("GrowthLayer"); });
}

} // namespace qen
