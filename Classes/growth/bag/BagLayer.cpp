#include "growth/bag/BagLayer.h"

#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/io/Format.h"
#include "growth/bag/PopSaleLayer.h"

#include <fmt/format.h>

namespace qen {
namespace {

/// The OK of the question whether to extend the bag.
constexpr int ExtensionWanted = 8;

float backInOut(float t)
{
    return t < 0.5F ? Ease::backIn(2 * t) / 2 : 0.5F + Ease::backOut(2 * t - 1) / 2;
}

void forgetNews(Json::Value& list)
{
    for (Json::Value& item : list)
        memberOf(item, "newGoods") = false;
}

/// Those that are enough for a merge come first in their list.
bool canMergeFirstFragment()
{
    const JsonView first = player().section("fragments")[0];
    const Fragment* record = tables().m_fragmentMap.find(codeOf(first));
    return record && first["amount"].asInt() >= record->size;
}

} // namespace

void handToBag(const Value& result)
{
    if (const auto bag = hub().getRegisterLayer("BagLayer"))
        bag->onPopBack(result);
}

void BagLayer::onEnter()
{
    if (!m_ui)
        build();
    m_returnLayer.clear();
    if (enterArg()[0] == BagEntryFull)
        m_returnLayer = enterArg()[1].asString();
    // The tutorial points at gear, whichever tab the player left the bag on.
    if (enterArg()[0] == BagEntryFull || guide().isPlaying())
        toggleTab(BagTabEquipment);
    updateData(true);
}

void BagLayer::onExit()
{
    if (!player().isNUll()) {
        for (Json::Value& list : player()["equipments"])
            forgetNews(list);
        for (const BagKind& kind : BagKinds)
            if (kind.type != ItemType::Equipment)
                forgetNews(player()[kind.section]);
    }
    MainSceneLayer::onExit();
}

void BagLayer::build()
{
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_newBag.json");
    m_ui->onTap("ui_btn_addBag", offerExtension);
    m_ui->onTap("ui_btn_sale", [] { scenes().pushScene("PopSaleLayer"); });
    m_ui->onTap("ui_btn_return", [this] { hub().replaceLayer(m_returnLayer.empty() ? "HomeLayer" : m_returnLayer); });
    m_tabs = TabRow(*m_ui, {"ui_btn_equipment", "ui_btn_other", "ui_btn_frag"},
                    [this](int tab) { toggleTab(static_cast<BagTab>(tab)); });

    for (const BagTab tab : {BagTabEquipment, BagTabOther, BagTabFragments}) {
        const Rect area = m_ui->node(tab == BagTabEquipment ? "Panel_Table" : "Panel_Table_down").bounds();
        m_lists[tab] = m_ui->node("ui_ctn_views").add<GoodsContainer>(area);
        m_lists[tab]->setLayerId(tab);
        m_lists[tab]->setVisible(tab == m_tab);
    }
    showTabButtons();
}

void BagLayer::toggleTab(BagTab tab)
{
    constexpr float SlideTime = 0.4F;
    if (tab == m_tab)
        return;
    const float side = tab > m_tab ? size().width : -size().width;
    Node& leaving = *m_lists[m_tab];
    Node& coming = *m_lists[tab];
    m_tab = tab;
    showTabButtons();

    const auto hideOthers = [this] {
        for (const auto& list : m_lists)
            list->setVisible(list == m_lists[m_tab]);
    };
    coming.setX(side);
    coming.setVisible(true);
    coming.runAction(sequence(moveTo(SlideTime, {0, 0}).eased(backInOut), call(hideOthers)), "slide");
    leaving.runAction(moveTo(SlideTime, {-side, 0}).eased(backInOut), "slide");
}

void BagLayer::showTabButtons()
{
    m_tabs.show(m_tab);
    m_ui->show("panel_bottom", m_tab == BagTabEquipment);
    m_ui->show("panel_bottom_down", m_tab != BagTabEquipment);
}

void BagLayer::updateData(bool reset)
{
    if (!isOnStage())
        return;
    for (const auto& list : m_lists)
        list->updateData(reset || list != m_lists[m_tab]);
    updateBagLimit();
    m_ui->show("ui_frag_new_flag", canMergeFirstFragment());
}

void BagLayer::updateBagLimit()
{
    if (isOnStage())
        m_ui->setText("ui_text_bagLimit",
                      fmt::format("{}/{}", player().getGoodsCount(), player().attribute("bagLimit").asInt()));
}

void BagLayer::offerExtension()
{
    if (const ShopItem* extension = tables().m_shopItemMap.find(ExtensionCode))
        showAlertDialog(formatText(extension->desc, extension->cny), AlertOkCancel, ExtensionWanted, 0);
}

void BagLayer::onPopBack(const Value& result)
{
    if (result == ExtensionWanted) {
        if (const auto shop = hub().layer<PropShop>("ShopPropLayer"))
            shop->buy(std::to_string(ExtensionCode), 1);
    } else if (const auto qlty = qualityToSell(result.as<BatchSellChoice>())) {
        sale(*qlty);
    } else if (result[0] == PopResultTips) {
        if (const auto icon = result[2].as<IconNode>())
            getDataFromServer(result[1].as<ItemAction>(), icon->item(), result[3].asInt());
    } else if (result[0] == PopResultShop) {
        if (const auto shop = hub().getRegisterLayer("ShopPropLayer"))
            shop->onPopBack(result);
    }
}

} // namespace qen
