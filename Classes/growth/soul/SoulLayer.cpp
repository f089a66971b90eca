/*
 * Shows the hero's stones in bag order and their number against the limit; stones without a record
 * are neither listed nor counted.
 */
#include "growth/soul/SoulLayer.h"

#include "data/StaticData.h"
#include "growth/soul/SoulGrid.h"

#include <fmt/format.h>

namespace qen {

void SoulLayer::onEnter()
{
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_Soul.json");
    bindTabs(BagTab);
    m_stones = stonesInBagOrder();
    addSoulGrid(*m_ui, m_stones, {.panel = "img_scroll", .tap = SoulTile::onClickSoulForShow});
    m_ui->setText("atl_soulCount", fmt::format("{}/{}", m_stones.size(), tables().setting("maxSoulstone")));
}

} // namespace qen
