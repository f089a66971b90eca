#include "shop/ShopScreen.h"

#include "common_widget/item/Quality.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"

#include <fmt/core.h>

namespace qen {

void ShopScreen::onExit()
{
    MainSceneLayer::onExit();
    unscheduleAll();
    removeAllChildren();
    m_ui = nullptr;
}

void ShopScreen::loadLayout(const std::string& file, int touchPriority)
{
    m_ui = add<Layout>(file, touchPriority);
}

void ShopScreen::returnTo(std::string_view button, std::string usual)
{
    const std::string named = enterArg().asString();
    m_ui->onTap(button, [layer = named.empty() ? std::move(usual) : named] { hub().replaceLayer(layer); });
}

void offerRecharge()
{
    showAlertDialog(text("cny_not_enough"), AlertRecharge);
}

bool checkCny(std::int64_t price)
{
    const bool enough = player().attribute("cny").asInt() >= price;
    if (!enough)
        offerRecharge();
    return enough;
}

void showRewardName(Label& label, ItemType type, int code)
{
    const ItemFacts facts = describeItem(tables(), type, code);
    const std::string key = fmt::format("item_{}_name", static_cast<int>(type));
    showQualityName(label, facts.known || !InfoMap::getInstance().has(key) ? facts.name : text(key), facts.qlty);
}

} // namespace qen
