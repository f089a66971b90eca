/*
 * Lists the stones that could go into one slot and closes with the one tapped. Candidates are
 * gathered before the grid is built, because addSoulGrid loads it from m_candidates straight away.
 */
#include "growth/soul/SoulstoneSelect.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "core/GameManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "growth/soul/SoulGrid.h"

namespace qen {

void SoulstoneSelect::onEnter()
{
    gatherCandidates(enterArg()[2].asInt(), enterArg()[3].asId());
    const auto pick = [this, slot = enterArg()[1].asInt()](SoulTile& tile) {
        // The slot index goes back unchanged, so the result alone tells which slot the stone is
        // for.
        close(Value::array(SoulStonePicked, slot, IntegerU64{idOf(tile.getData())}));
    };

    const auto ui = content().add<Layout>("all_ui_layout_res/ui_layout_soulstone_select.json");
    addSoulGrid(*ui, m_candidates, {.panel = "panel_icons", .empty = "soul_mount_none", .tap = pick});
    closeOnOutsideTap(ui->node("panel_icons"), [this] { close(closedWithoutAction()); });
}

void SoulstoneSelect::gatherCandidates(int effectType, std::uint64_t inSlot)
{
    m_candidates = Json::arrayValue;
    for (const Json::Value& stone : stonesInBagOrder()) {
        const bool fits = tables().m_soulStoneMap[codeOf(stone)].effectType == effectType;
        // The stone already in the slot is left out by its id, besides all those that are mounted.
        if (fits && idOf(stone) != inSlot && !player().isEquipedStone(idOf(stone)))
            m_candidates.append(stone);
    }
}

} // namespace qen
