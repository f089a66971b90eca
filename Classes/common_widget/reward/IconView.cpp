/*
 * Lays out reward icons in rows, with the soul stones starting on a row of their own. init()
 * either places every row at once, centred, or hands the rows to a table that asks for them
 * through cellAt(). Both ways go through rowHeight() and fillRow(), so positions and heights
 * agree.
 */
#include "common_widget/reward/IconView.h"

#include "common_widget/item/SoulTile.h"
#include "common_widget/list/ListView.h"
#include "common_widget/reward/PublicUtility.h"

namespace qen {
namespace {

constexpr float Pitch = 100;

IconPtr soulIcon(JsonView stone)
{
    const auto tile = SoulTile::create(stone, true);
    tile->setClickEventFunc(SoulTile::onClickSoulForShowNoUp);
    return tile;
}

} // namespace

IconView::IconView(JsonView rewards, JsonView souls, Size viewSize, bool scrolling)
    : m_rewards(rewards.value()), m_souls(souls.value()), m_scrolling(scrolling)
{
    // Has to be set before init(), which sizes the table or centres the rows by it.
    Layer::setSize(viewSize);
}

void IconView::init()
{
    if (!m_scrolling)
        return addAllRows();
    const auto table = add<CustomTableView>(static_cast<TableDataSource&>(*this), size());
    table->followLayoutPriority();
    table->reloadData();
}

int IconView::rowsFor(JsonView items)
{
    // Rounds up: with five columns, 7 items give (7 + 4) / 5 = 2 rows, and none give 0.
    return (items.size() + GridColumns - 1) / GridColumns;
}

float IconView::rowHeight(int row) const
{
    const float withNames = m_scrolling ? 150 : 130;
    return row < rowsFor(m_rewards) ? Pitch : withNames;
}

TableCellPtr IconView::cellAt(TableView&, int row)
{
    const auto cell = make<CustomTableViewCell>();
    fillRow(*cell, row);
    return cell;
}

void IconView::addAllRows()
{
    float height = 0;
    for (int row = 0; row < rowCount(); ++row)
        height += rowHeight(row);

    // Starts at the top edge of the centred block. In a view 400 high, two reward rows (200) start
    // from 300 and get y 200 and 100.
    float y = (size().height + height) / 2;
    for (int row = 0; row < rowCount(); ++row) {
        y -= rowHeight(row);
        const NodePtr line = add<Node>();
        line->setY(y);
        fillRow(*line, row);
    }
}

void IconView::fillRow(Node& line, int row) const
{
    const bool souls = row >= rowsFor(m_rewards);
    const JsonView items = souls ? m_souls : m_rewards;
    // Soul rows count from 0 again: after two reward rows, row 3 is soul row 1 and starts at stone
    // 5.
    const int first = (souls ? row - rowsFor(m_rewards) : row) * GridColumns;
    for (int column = 0; column < GridColumns && first + column < items.size(); ++column) {
        const JsonView item = items[first + column];
        const IconPtr icon = souls ? soulIcon(item) : PublicUtility::showReward(item);
        // The icon's middle stays 50 below the row's top, so the extra height of a soul row is
        // left free underneath.
        icon->setPosition((static_cast<float>(column) + 0.5F) * Pitch, rowHeight(row) - Pitch / 2);
        line.addChild(icon);
    }
}

} // namespace qen
