/*
 * Builds the equipment card: a head, up to three pages in a pager, and the actions that suit the
 * layer beneath. Pages are counted without the absent ones, so a pager index is turned into a
 * PageKind through m_pages. Stones change in a round trip: a row's button opens the stone picker
 * or sends a removal, onPopBack sends the picked stone, and the reply updates first the player's
 * state, then the icon and the rows.
 */
#include "growth/tips/EquipmentTips.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/Quality.h"
#include "common_widget/pager/AxisLock.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "growth/Pieces.h"
#include "growth/bag/GoodsSelectPurpose.h"
#include "growth/tips/CardParts.h"

#include <fmt/format.h>

#include <array>

namespace qen {
namespace {

/// By PageKind.
constexpr std::array PageButtons{"ui_btn_att", "ui_btn_soul", "ui_btn_suit"};
constexpr std::array PagePanels{"panel_att", "panel_soul", "panel_suit"};
// The attribute page is always present and needs no reason.
constexpr std::array AbsentReasons{"", "stone_no_slots", "tips_no_suit"};

} // namespace

void EquipmentTips::onEnter()
{
    build("all_ui_layout_res/ui_layout_equipment_tips.json");
    showHead();
    offerSources(record().qlty >= GreenQuality);
    buildPages();
    // Comes after buildPages, which creates the pager.
    closeOnOutsideTap(*m_pager, [this] { close(closedWithoutAction()); });

    ui().show("ui_img_bg", !isDemo());
    ui().show("ui_img_bg_demo", isDemo());
    // Prices and actions are for a whole piece of equipment that the player can act on, not for a
    // fragment or one only on show.
    if (!isDemo() && !isFragment()) {
        ui().show("panel_equip");
        showPrices();
        showActions();
    }
}

// For a fragment this is the equipment that it becomes, so head and pages work for both.
const Equipment& EquipmentTips::record() const
{
    return tables().m_equipmentMap[wholeCode()];
}

void EquipmentTips::showHead()
{
    showQualityName(ui().label("ui_fnt_equipment_name"),
                    isFragment() ? describeItem(item()).name : DataManager::getEquipFullName(item()), record().qlty);
    ui().image("ui_img_qlty").setPicture(qualityTag(record().qlty));
    ui().image("ui_img_pos")
        .setPicture(fmt::format("all_ui_layout_res/equipment_tips_pos_{}.png", record().bodyPos + 1));

    // A level of 0 is shown as 1. With a limit of 20 the label reads "Lv 5/20"; a limit of 0, as
    // on a demo item, leaves it at "Lv 5".
    const int level = std::max(item()["level"].asInt(), 1);
    const int limit = isDemo() ? 0 : gradeOf(item()).updateLimit;
    ui().show("ui_fnt_equipment_strengthen_lv", !isFragment());
    ui().setText("ui_fnt_equipment_strengthen_lv",
                 limit == 0 ? fmt::format("Lv {}", level) : fmt::format("Lv {}/{}", level, limit));
}

void EquipmentTips::showPrices()
{
    const std::string& mostGolden = record().maxGoldenPowder;
    // Widened to 64 bits before adding, so the sum of the two prices can't overflow an int.
    ui().setText("ui_fnt_coins", std::int64_t{record().baseSellCoins} + item()["sellCoins"].asInt());
    ui().setText("ui_fnt_ms", std::int64_t{record().baseSellMgps} + item()["sellMgps"].asInt());
    ui().setText("ui_fnt_wp", record().whitePowder);
    // The most is stored as text: "12" becomes "0-12", while "0" stands alone.
    ui().setText("ui_fnt_gp", mostGolden == "0" ? mostGolden : "0-" + mostGolden);
}

void EquipmentTips::showActions()
{
    // The layer beneath decides what is offered. Over GoodsSelectLayer it is only the choice, and
    // that only for a piece not yet worn; over AttributeLayer selling, strengthening and
    // exchanging; anywhere else equipping takes the place of exchanging.
    const std::string below = hub().currentLayerName();
    const bool choosing = below == "GoodsSelectLayer";
    const bool onRoleScreen = below == "AttributeLayer";
    const Value equip = Value::array(PopResultTips, ItemAction::Equip, icon());
    Widget& panel = ui().widget("panel_equip");

    offer(panel, "ui_btn_sell", !choosing, [this] { sellEquipment(); });
    offer(panel, "ui_btn_strengthen", !choosing, [this, below] {
        closeAndGoTo("StrengthenLayer", Value::array(ItemEntry::EquipmentFromTips, true, icon(), below));
    });
    offer(panel, "ui_btn_exchange", onRoleScreen,
          [this] { closeAndGoTo("GoodsSelectLayer", Value::array(GoodsSelectPurpose::Wear, record().bodyPos)); });
    offer(panel, "ui_btn_equip", !choosing && !onRoleScreen, [this, equip] { close(equip); });
    offer(panel, "ui_btn_select", choosing && !player().isWeared(item()), [this, equip] {
        close(equip);
        hub().replaceLayer("AttributeLayer");
    });
}

void EquipmentTips::sellEquipment()
{
    // The sale gets a tile of its own, made before the card closes, because the question may be
    // answered when the card is gone. Below blue quality no question is asked.
    const Value sale = Value::array(PopResultTips, ItemAction::SellEquipment, IconTile::create(item()));
    if (record().qlty < BlueQuality)
        return close(sale);
    close(closedWithoutAction());
    showAlertDialog(text("sell_equipment_info_confirm"), AlertOkCancel, sale, closedWithoutAction());
}

void EquipmentTips::closeAndGoTo(std::string_view layer, const Value& argument)
{
    hub().replaceLayer(layer, argument);
    close(closedWithoutAction());
}

// The pages

void EquipmentTips::buildPages()
{
    constexpr Color AbsentTint{128, 128, 128};
    constexpr float TurnTime = 0.3F;
    // Read before the loop, which takes this panel out of the layout.
    const Rect area = ui().node("panel_att").bounds();
    // By PageKind. Souls need blue quality; a suit page needs green quality and an item that
    // belongs to a suit.
    const std::array present{true, record().qlty >= BlueQuality,
                             record().qlty >= GreenQuality && item()["suit"].asInt() > Suit::None};
    m_pages.clear();
    m_slots.reset();
    for (std::size_t kind = 0; kind < present.size(); ++kind) {
        // The shared pointer keeps the panel alive once it has left its parent. From then on it is
        // only a pattern, which onUpdateCell clones.
        const WidgetPtr panel = share(ui().widget(PagePanels[kind]));
        panel->removeFromParent();
        Button& button = ui().button(PageButtons[kind]);
        if (!present[kind]) {
            // A greyed page says why it is closed, rather than pressing and doing nothing.
            button.setColor(AbsentTint);
            button.setTouchEnabled(true);
            button.onTap([why = AbsentReasons[kind]] { toast(text(why)); });
            continue;
        }
        // The size before the push is this page's index. For green equipment with a suit the soul
        // page is missing, so the suit, kind 2, becomes page 1.
        button.onTap([this, page = static_cast<int>(m_pages.size())] { m_pager->goToCellForIndex(page); });
        m_pages.push_back({static_cast<PageKind>(kind), panel});
    }

    // The pager is told the number of pages here, so m_pages must be complete.
    m_pager = ui().add<ScrollView>(static_cast<ScrollViewDelegate&>(*this), static_cast<int>(m_pages.size()));
    m_pager->setPosition(area.x, area.y);
    m_pager->setViewSize({area.width, area.height}, static_cast<int>(area.width));
    m_pager->enbleScale(false);
    m_pager->enableClip(true);
    m_pager->setMoveDuration(TurnTime);
    m_pager->setTouchEventFunc(AxisLock());
    m_pager->srollEnd();
}

void EquipmentTips::onUpdateCell(int index, Node& page)
{
    // A page that has its panel is left as it is; filling it again would add a second panel and
    // replace m_slots.
    if (!page.children().empty())
        return;
    const auto& [kind, described] = m_pages[index];
    const WidgetPtr panel = described->clone();
    centerAt(*panel, {0, 0});
    page.addChild(panel);

    switch (kind) {
    case PageKind::Attributes: return showAttributePage(*panel, item(), record());
    case PageKind::Suit: return showSuitPage(*panel, item(), record());
    case PageKind::Souls:
        // Made in place, because a SoulSlotList can't be copied.
        m_slots.emplace(
            *panel, record(),
            SoulSlotList::Actions{
                .pick = [this](int slot) { pickStone(slot); },
                .remove = [this](int slot) { sendStoneChange(stoneRequest("equipment.soulstone.pryoff", slot)); }});
        return m_slots->show(item());
    }
}

void EquipmentTips::onScrollEnd(int index, Node& /*page*/)
{
    constexpr Vec2 MarkerOffset{0, -6};
    // The buttons are ordered by kind and the pager by page, hence the step through m_pages. The
    // button of the shown page is dimmed and the marker put 6 below its position.
    const auto shown = static_cast<std::size_t>(m_pages[index].kind);
    for (std::size_t kind = 0; kind < PageButtons.size(); ++kind)
        ui().button(PageButtons[kind]).setBright(kind != shown);
    ui().node("ui_img_select").setPosition(ui().node(PageButtons[shown]).position() + MarkerOffset);
}

// Soul stones

void EquipmentTips::pickStone(int slot)
{
    // The picker learns which item and slot it serves, the slot's entry in the record, and the id
    // of the stone there now.
    scenes().pushScene("SoulstoneSelect", Value::array(IntegerU64{idOf(item())}, slot, record().slot[slot],
                                                       IntegerU64{item()["slot"][slot].asUInt64()}));
}

void EquipmentTips::onPopBack(const Value& result)
{
    // Other results are ignored. A picked stone comes back as its slot and then its id.
    if (result[0] == SoulStonePicked)
        sendStoneChange(
            stoneRequest("equipment.soulstone.embed", result[1].asInt()).param("soulstoneId", result[2].asId()));
}

Request EquipmentTips::stoneRequest(const char* service, int slot) const
{
    return Request(service).param("id", idOf(item())).param("slot", slot);
}

void EquipmentTips::sendStoneChange(Request request)
{
    // Touches only the player's state and captures nothing of the card. An item that the player
    // doesn't own is skipped, but the rest of the reply is still taken over.
    const auto takeSlots = [](JsonView equipment) {
        if (Json::Value* own = player().findItem(equipment))
            memberOf(*own, "slot") = equipment["slot"].value();
        updatePlayer(equipment);
    };
    const auto showSlots = [this](const Reply& reply) {
        if (!reply.ok())
            return toast(refusalText(reply.code()));
        // The icon takes the new equipment before the rows are drawn from item() again. m_slots is
        // empty if the soul page is absent or not yet filled.
        icon()->setEquipmentData(reply.data());
        if (m_slots)
            m_slots->show(item());
    };
    request.apply(takeSlots).send(this, showSlots, OwnCodes);
}

} // namespace qen
