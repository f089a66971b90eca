// The icon of a soul stone, with its level, the mark of a mounted stone, a tick and, below it, its name. Driver scripts
// know it as "soul_CODE".
//
//     const auto tile = SoulTile::create(stone, true);
//     tile->setClickEventFunc(SoulTile::onClickSoulForShow);
//     row.mount("pnl_soul", tile);
#pragma once

#include "common_widget/item/IconNode.h"
#include "engine/ui/Widget.h"

namespace qen {

class SoulTile : public IconNode {
public:
    using ClickFunc = std::function<void(SoulTile&)>;

    /// A stone without a record shows nothing.
    static std::shared_ptr<SoulTile> create(JsonView stone, bool showName);
    /// The stone alone, without name and level.
    static std::shared_ptr<SoulTile> createBare(JsonView stone);

    /// Open "ShowSoulTips", with and without the way to the upgrade screen.
    static void onClickSoulForShow(SoulTile& tile);
    static void onClickSoulForShowNoUp(SoulTile& tile);
    /// Without one, touches go through the tile.
    void setClickEventFunc(ClickFunc function);
    void setTableForUnClick(ScrollPane* table) { setTable(table); }

    void showTick(bool show);
    void showEquipedFlag(bool show) { m_ui->show("img_e", show); }
    void showLevel(bool show);
    void showName(bool show) { m_ui->show("lbl_name", show); }
    bool isEquiped() const;
    const Json::Value& getData() const { return m_item; }

private:
    void build(JsonView stone);
    void onClick() override;

    WidgetPtr m_ui;
    NodePtr m_tick;
    ClickFunc m_onClick;
};

/// What a stone does at its level, as in "Attack +40".
std::string soulEffectText(JsonView stone);

} // namespace qen
