/*
 * Shows the stones passed in and returns to UpSoulLayer with the tapped one; the return button
 * takes the earlier choice back instead, which is null if there was none.
 */
#include "growth/soul/UpSoulSelectLayer.h"

#include "growth/soul/SoulGrid.h"

namespace qen {
namespace {

void upgrade(JsonView stone)
{
    hub().replaceLayer("UpSoulLayer", JsonObject{stone.value()});
}

} // namespace

void UpSoulSelectLayer::onEnter()
{
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_upSoulSelect.json");
    m_stones = knownStones(enterArg()[0].asJson());
    addSoulGrid(*m_ui, m_stones, {.panel = "pnl_scroll", .tap = [](SoulTile& tile) { upgrade(tile.getData()); }});
    m_ui->onTap("btn_return", [this] { upgrade(enterArg()[1].asJson()); });
}

} // namespace qen
