/*
 * Draws a soul stone from its JSON item and the static tables, which the item's code links
 * together. Both factories run build() once on a new tile and then only switch parts of its layout
 * on or off. setClickEventFunc() stores the function and enables the tile, and onClick() hands the
 * tile itself to that function, so one handler can serve many tiles.
 */
#include "common_widget/item/SoulTile.h"

#include "common_widget/item/Quality.h"
#include "core/GameManager.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"
#include "data/StaticData.h"

namespace qen {

std::shared_ptr<SoulTile> SoulTile::create(JsonView stone, bool showName)
{
    auto tile = make<SoulTile>();
    tile->build(stone);
    tile->showName(showName);
    return tile;
}

std::shared_ptr<SoulTile> SoulTile::createBare(JsonView stone)
{
    auto tile = create(stone, false);
    tile->showLevel(false);
    return tile;
}

void SoulTile::build(JsonView stone)
{
    m_item = stone.value();
    m_ui = Widget::load("all_ui_layout_res/ui_layout_soulTile.json");
    centerAt(*m_ui, {});
    addChild(m_ui);

    const SoulStone* record = tables().m_soulStoneMap.find(codeOf(stone));
    // Returning here leaves the tile without its button but with m_ui loaded, so the show methods
    // can still be called on it.
    if (!record)
        return m_ui->setVisible(false);
    m_ui->image("img_soul").setPicture("icon/" + record->icon);
    m_ui->image("img_glow").setColor(qualityColor(record->qlty));
    showQualityName(m_ui->label("lbl_name"), record->name, record->qlty);
    m_ui->setText("atl_level", stone["level"].asInt());
    player().refreshEquipedStone();
    showEquipedFlag(isEquiped());
    addButton("all_ui_layout_res/share_occupy_72X70.png", "soul_" + codeTextOf(stone), 0).disableTouch();
}

void SoulTile::onClickSoulForShow(SoulTile& tile)
{
    scenes().pushScene("ShowSoulTips", Value::array(JsonObject{tile.getData()}, 1));
}

void SoulTile::onClickSoulForShowNoUp(SoulTile& tile)
{
    scenes().pushScene("ShowSoulTips", Value::array(JsonObject{tile.getData()}, 0));
}

void SoulTile::setClickEventFunc(ClickFunc function)
{
    m_onClick = std::move(function);
    enabled();
}

void SoulTile::onClick()
{
    // The copy keeps the function alive while it runs, even if it sets another one on this tile.
    if (const ClickFunc function = m_onClick)
        function(*this);
}

void SoulTile::showTick(bool show)
{
    constexpr int TickedOpacity = 150;
    // The sprite is made on the first call, even one that hides it, and is reused afterwards.
    if (!m_tick)
        m_tick = add<Sprite>("all_ui_layout_res/soul_ui_soul_up_selected.png");
    m_tick->setVisible(show);
    m_ui->node("img_soul").setOpacity(show ? TickedOpacity : Opaque);
}

void SoulTile::showLevel(bool show)
{
    m_ui->show("Image_bg", show);
}

bool SoulTile::isEquiped() const
{
    return player().isEquipedStone(idOf(m_item));
}

std::string soulEffectText(JsonView stone)
{
    const int code = codeOf(stone);
    const EffectDesc& effect = tables().m_effectDescMap[tables().m_soulStoneMap[code].effectType];
    // The wording depends on the effect type alone, but the number on code and level together, so
    // a stone at another level keeps its wording.
    const auto& level = tables().m_soulStoneUpdateMap[SoulStone_update::keyOf(code, stone["level"].asInt())];
    return effect.format(effect.desc, level.effectValue);
}

} // namespace qen
