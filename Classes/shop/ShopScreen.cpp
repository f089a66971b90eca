/*
 * Loads a layer's interface into m_ui, drops it on exit together with timers and children, and
 * compares the cny balance with a price.
 */
#include "shop/ShopScreen.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"

namespace qen {

void ShopScreen::onExit()
{
    MainSceneLayer::onExit();
    unscheduleAll();
    removeAllChildren();
    // m_ui shares ownership of the layout, so removing the children alone would keep it alive.
    m_ui = nullptr;
}

void ShopScreen::loadLayout(const std::string& file, int touchPriority)
{
    m_ui = add<Layout>(file, touchPriority);
}

void ShopScreen::returnToCaller(const std::string& usual) const
{
    const std::string named = enterArg().asString();
    hub().replaceLayer(named.empty() ? usual : named);
}

void offerRecharge()
{
    showAlertDialog(text("cny_not_enough"), AlertRecharge);
}

// A balance equal to the price is enough.
bool checkCny(std::int64_t price)
{
    const bool enough = player().attribute("cny").asInt() >= price;
    if (!enough)
        offerRecharge();
    return enough;
}

} // namespace qen
