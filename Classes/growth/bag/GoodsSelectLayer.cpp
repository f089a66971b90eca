#include "growth/bag/GoodsSelectLayer.h"

#include "core/GameManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "growth/Pieces.h"
#include "growth/bag/BagLayer.h"

namespace qen {
namespace {

bool fitsSuitPage(SuitPage page, JsonView equipment)
{
    if (tables().m_equipmentMap[codeOf(equipment)].qlty < GreenQuality)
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
    // A stage that was looked up from a piece's pop-up comes back here without an argument.
    if (enterArg().isArray()) {
        m_purpose = enterArg()[0].as<GoodsSelectPurpose>();
        m_parameter = enterArg()[1].asInt();
    }
    const auto ui = add<Layout>("all_ui_layout_res/ui_layout_goodsSelect.json");
    ui->onTap("ui_btn_Return", [this] { goBack(m_purpose); });

    Node& panel = ui->node("pnl_list");
    const auto list = panel.add<GoodsTableView>(
        panel.size(), GoodsTableView::Options{.clickMode = clickModeFor(m_purpose), .empty = "goods_select_empty"});
    list->setContentData(candidatesFor(m_purpose, m_parameter));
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
