/*
 * Passes the argument through knownStones once on entry, fills a grid with tappable tiles from the
 * result, and makes a tap outside the scroll panel close the pop-up.
 */
#include "growth/soul/hunt/SoulResultTips.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "growth/soul/SoulGrid.h"

namespace qen {

void SoulResultTips::onEnter()
{
    const auto ui = content().add<Layout>("all_ui_layout_res/ui_layout_soulResultTips.json");
    m_drops = knownStones(enterArg().asJson());
    addSoulGrid(*ui, m_drops, {.panel = "img_scroll", .tap = SoulTile::onClickSoulForShowNoUp});
    closeOnOutsideTap(ui->node("img_scroll"), [this] { close(Value::array(PopResultTips, ResultsSeen)); });
}

} // namespace qen
