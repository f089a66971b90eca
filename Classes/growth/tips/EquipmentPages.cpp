/*
 * Fills the pages of an equipment card from two sources: the item, for what is its own, such as
 * figures and stones, and the table record, for what all of its kind share. The attribute and suit
 * pages are written once by plain functions. The soul page is an object, because its stones can
 * change while the card is open: its owner calls show again with the new item, and the rows are
 * redrawn in place.
 */
#include "growth/tips/EquipmentPages.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/Quality.h"
#include "common_widget/item/SoulTile.h"
#include "common_widget/pager/AxisLock.h"
#include "core/GameManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/ui/Layout.h"
#include "growth/Pieces.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace qen {
namespace {

// The item's own figures replace those of the record. The presence of "atk" decides for all of
// them at once, so an item that carries it is expected to carry the rest too.
FigureValues figuresOf(JsonView item, const Equipment& record)
{
    FigureValues values = baseFiguresOf(record);
    if (item.has("atk"))
        std::ranges::transform(FigureNames, values.begin(), [item](const char* name) { return item[name].asInt(); });
    return values;
}

void showScoreChange(Widget& page, const Equipment& record)
{
    constexpr Color Better{156, 255, 0};
    constexpr Color Worse{255, 70, 0};
    constexpr float BobRise = 4;
    // Both scores come from the equipment table, for this record and for the piece worn at the
    // same body position. 320 against 300 shows a green 20 with an arrow bobbing up; 280 shows a
    // red 20 with one bobbing down. The sign is dropped because colour and arrow tell it, and
    // equal scores hide both.
    const int change = record.score - tables().m_equipmentMap[codeOf(player().wornEquipment(record.bodyPos))].score;
    page.show("pnl_arrow", change != 0);
    page.show("ui_fnt_equip_score_delta", change != 0);
    page.setText("ui_fnt_equip_score_delta", std::abs(change));
    page.node("ui_fnt_equip_score_delta").setColor(change > 0 ? Better : Worse);

    ImageWidget& arrow = page.image("ui_img_arrow");
    arrow.setPicture(change > 0 ? "all_ui_layout_res/share_ui_img_arrow_score.png"
                                : "all_ui_layout_res/share_ui_img_arrow_score_down.png");
    bob(arrow, change > 0 ? BobRise : -BobRise);
}

int suitPiecesWorn(JsonView item, const Equipment& record)
{
    // An item that brings its own "suitSize" is taken at its word. Otherwise the player's worn
    // pieces count only if this item is among them; if not, it counts as 1, itself alone.
    if (item.has("suitSize"))
        return item["suitSize"].asInt();
    return player().isWeared(item) ? player().countSuit(record.qlty, item["suit"].asInt()) : 1;
}

} // namespace

void showAttributePage(Widget& page, JsonView item, const Equipment& record)
{
    page.setText("ui_fnt_equip_level", record.userLevel);
    page.setText("ui_fnt_equip_score", record.score);
    page.setText("lbl_lore", record.sellDesc);
    showScoreChange(page, record);

    const auto values = figuresOf(item, record);
    // Rows are filled without gaps, so row falls behind attribute when a figure is skipped. With
    // the values 50, 0, 30 the third attribute lands in row 1: its name comes from text 2 but goes
    // into label 1, and its value into label 1 + FigureCount.
    int row = 0;
    for (int attribute = 0; attribute < FigureCount; ++attribute) {
        if (values[attribute] <= 0)
            continue;
        Widget& line = page.widget(fmt::format("pnl_attr_{}", row));
        line.setVisible(true);
        line.image("img_sign").setPicture(fmt::format("growth/stat_{}.png", FigureNames[attribute]));
        line.setText(fmt::format("ui_fnt_attr_{}", row), text(fmt::format("ui_fnt_attr_{}", attribute)));
        line.setText(fmt::format("ui_fnt_attr_{}", row + FigureCount), values[attribute]);
        ++row;
    }
}

void showSuitPage(Widget& page, JsonView item, const Equipment& record)
{
    const bool upgraded = item["suit"].asInt() == Suit::Upgraded;
    const std::string effects = DataManager::getSuitDesc(record.qlty, suitPiecesWorn(item, record), upgraded);
    // The label in the row template is filled only to learn how high the text gets; that height is
    // then fixed for the single row of the list.
    Label& measure = page.label("row_suit/lbl_suit");
    showMarkup(measure, effects);

    // The text is captured by copy, since the list asks for its row after this function has
    // returned.
    const auto fill = [effects](Widget& row, int) { showMarkup(row.label("lbl_suit"), effects); };
    const auto list = addList(page, {.panel = "pnl_suit_text",
                                     .row = "row_suit",
                                     .lineHeight = [height = measure.size().height](int) { return height; },
                                     .fill = fill});
    list->setTouchEventFunc(AxisLock());
    list->reload(1);
}

// The table's fill callback holds this object's address, so the object must stay where it was
// made. The record and the actions are initialised before the table, as showSlot reads them.
SoulSlotList::SoulSlotList(Widget& page, const Equipment& record, Actions actions)
    : m_record(record), m_actions(std::move(actions)),
      m_table(addList(page, {.panel = "pnl_slots",
                             .row = "item",
                             .empty = "stone_no_slots",
                             .gap = 4,
                             .fill = [this](Widget& row, int slot) { showSlot(row, slot); }}))
{
    m_table->setTouchEventFunc(AxisLock());
}

void SoulSlotList::show(JsonView item)
{
    // Asked before m_item is overwritten. The number of slots comes from the record and never
    // changes, so only the first call has to reload; later ones redraw the rows that are there.
    const bool first = m_item.isNull();
    m_item = item.value();
    if (first)
        m_table->reload(std::ssize(m_record.slot));
    else
        m_table->refresh();
}

void SoulSlotList::showSlot(Widget& row, int slot) const
{
    constexpr Color VacantName{200, 219, 255};
    // Another player's equipment carries its stones whole; the hero's own names them by id.
    const JsonView entry = JsonView(m_item)["slot"][slot];
    // An entry that is missing counts as own too, so the buttons below also require a record.
    const bool isOwn = !entry.isObject();
    const JsonView stone = isOwn ? player().findById("soulstones", entry.asUInt64()) : entry;
    // No record means that the slot holds no stone; everything below decides by this pointer.
    const SoulStone* record = tables().m_soulStoneMap.find(codeOf(stone));
    const EffectDesc& effect = tables().m_effectDescMap[m_record.slot[slot]];

    row.setText("ui_text_name", effect.typeName);
    row.node("ui_text_name").setColor(record ? qualityColor(record->qlty) : VacantName);
    row.setText("ui_text_desc", record ? soulEffectText(stone) : effect.typeDesc);
    row.show("ui_text_state", !record);
    for (const char* button : {"ui_btn_exchange", "ui_btn_up"})
        row.show(button, record && isOwn);
    // Adding and exchanging are the same action, as picking a stone for a slot doesn't depend on
    // whether one is there.
    row.onTap("ui_btn_add", std::bind_front(m_actions.pick, slot));
    row.onTap("ui_btn_exchange", std::bind_front(m_actions.pick, slot));
    row.onTap("ui_btn_up", std::bind_front(m_actions.remove, slot));

    const auto tile = record ? SoulTile::createBare(stone) : nullptr;
    row.mount("pnl_soul", tile);
    if (!tile)
        return showVacancy(row, slot);
    // refresh can fill a row again after its slot has changed, so this branch resets each widget
    // that showVacancy may have altered.
    row.hide("ui_btn_add");
    row.hide("img_lock");
    row.node("img_boder").setColor(White);
    tile->showEquipedFlag(false);
    if (isOwn)
        tile->setClickEventFunc(SoulTile::onClickSoulForShow);
}

void SoulSlotList::showVacancy(Widget& row, int slot) const
{
    constexpr Color LockedTint{128, 128, 128};
    const JsonView item = m_item;
    // Slots count from 0: a grade with 2 slots opens 0 and 1 and leaves 2 locked. Anything that is
    // not of the type Equipment has no open slot.
    const bool isOpen = typeOf(item) == ItemType::Equipment && slot < gradeOf(item).slot;
    // The list of opening grades can be shorter than the list of slots, so the index is checked
    // before it is read.
    const int openingGrade = slot < std::ssize(m_record.attachList) ? m_record.attachList[slot] : 0;
    row.setText("ui_text_state", isOpen ? text("stone_empty") : text("stone_open", openingGrade));
    row.show("ui_btn_add", isOpen && !item["demo"].asBool());
    row.show("img_lock", !isOpen);
    row.node("img_boder").setColor(isOpen ? White : LockedTint);
}

} // namespace qen
