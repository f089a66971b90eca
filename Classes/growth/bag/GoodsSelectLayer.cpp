#include "growth/bag/GoodsSelectLayer.h"

#include "core/GameManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "growth/bag/BagLayer.h"

namespace qen {
namespace {

constexpr int LowestSuitQuality = 2;

bool isWorthRecasting(JsonView equipment)
{
    return equipment["attach"].asInt() >= 1 || equipment["level"].asInt() > 1 || equipment["suit"].asInt() > Suit::None;
}

bool fitsSuitPage(SuitPage page, JsonView equipment)
{
    if (tables().m_equipmentMap[codeOf(equipment)].qlty < LowestSuitQuality)
        return false;
    const int suit = equipment["suit"].asInt();
    switch (page) {
    case SuitPage::Build: return suit == Suit::None;
    case SuitPage::Upgrade: return suit == Suit::Piece;
    case SuitPage::Dismantle: return suit != Suit::None;
    }
    return false;
}

IconClickMode clickModeFor(GoodsSelectPurpose purpose)
{
    switch (purpose) {
    case GoodsSelectPurpose::Strengthen: return IconClickMode::Strengthen;
    case GoodsSelectPurpose::Suit: return IconClickMode::Suit;
    default: return IconClickMode::Tips;
    }
}

void goBack(GoodsSelectPurpose purpose)
{
    const Value nothingPicked = Value::array(ItemEntry::EquipmentPicked, false);
    switch (purpose) {
    case GoodsSelectPurpose::Strengthen: return hub().replaceLayer("StrengthenLayer", nothingPicked);
    case GoodsSelectPurpose::Suit: return hub().replaceLayer("SuitLayer", nothingPicked);
    default: return hub().replaceLayer("AttributeLayer");
    }
}

} // namespace

std::vector<GoodsGroup> candidatesFor(GoodsSelectPurpose purpose, int parameter)
{
    switch (purpose) {
    case GoodsSelectPurpose::Strengthen:
        return StrengthenPage{parameter} == StrengthenPage::Recast ? equipmentGroups(isWorthRecasting)
                                                                   : equipmentGroups();
    case GoodsSelectPurpose::Suit: return equipmentGroups(std::bind_front(fitsSuitPage, SuitPage{parameter}));
    case GoodsSelectPurpose::Wear: {
        GoodsGroup spare = goodsOf(player().section("equipments")[parameter]);
        std::erase_if(spare.items, [](JsonView equipment) { return player().isWeared(equipment); });
        return {spare};
    }
    }
    return {};
}

void GoodsSelectLayer::onEnter()
{
    const auto purpose = enterArg()[0].as<GoodsSelectPurpose>();
    const auto ui = add<Layout>("all_ui_layout_res/ui_layout_goodsSelect.json");
    ui->onTap("ui_btn_Return", [purpose] { goBack(purpose); });

    Node& panel = ui->node("pnl_list");
    const auto list = panel.add<GoodsTableView>(
        panel.size(), GoodsTableView::Options{.clickMode = clickModeFor(purpose), .empty = "goods_select_empty"});
    list->setContentData(candidatesFor(purpose, enterArg()[1].asInt()));
    list->updateData();
}

void GoodsSelectLayer::onExit()
{
    removeAllChildren();
    MainSceneLayer::onExit();
}

void GoodsSelectLayer::onPopBack(const Value& result)
{
    handToBag(result);
}

} // namespace qen
