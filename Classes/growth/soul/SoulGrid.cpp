/*
 * Fills a list with stone tiles and prepares the stone arrays that screens show in it. The cell
 * filler holds only a reference to the caller's array and reads the stone by index each time it
 * runs.
 */
#include "growth/soul/SoulGrid.h"

#include "core/GameManager.h"
#include "data/Items.h"
#include "data/StaticData.h"

namespace qen {

std::shared_ptr<ListView> addSoulGrid(Widget& ui, const Json::Value& stones, SoulGridOptions options)
{
    // The options are copied here, before panel and empty are moved out of them below.
    const auto fill = [&stones, options](Widget& cell, int index) {
        const auto tile = SoulTile::create(JsonView(stones)[index], true);
        // Decorators read the tag, so it is set before they run.
        tile->setTag(index);
        tile->setClickEventFunc(options.tap);
        if (options.decorate)
            options.decorate(*tile);
        cell.mount("pnl_soul", tile);
    };
    auto grid = addList(ui, {.panel = std::move(options.panel),
                             .row = "parts/soul_cell.json",
                             .empty = std::move(options.empty),
                             .columns = GridColumns,
                             .fill = fill});
    grid->reload(stones.size());
    return grid;
}

// Lookups by code can then count on finding a record.
Json::Value knownStones(JsonView stones)
{
    Json::Value known = Json::arrayValue;
    for (const JsonView stone : stones)
        if (tables().m_soulStoneMap.contains(codeOf(stone)))
            known.append(stone.value());
    return known;
}

Json::Value stonesInBagOrder()
{
    player().sortSoulByBag();
    return knownStones(player().section("soulstones"));
}

} // namespace qen
