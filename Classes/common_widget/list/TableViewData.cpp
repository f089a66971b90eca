/*
 * Hands out table cells that each carry one prebuilt node from the pool, and calls the fill
 * function whenever a cell is given an index.
 */
#include "common_widget/list/TableViewData.h"

#include "engine/io/Log.h"

namespace qen {
namespace {

constexpr int ContentTag = 10;
constexpr int ContentZOrder = 10;
/// Names the check in the log line of an exhausted pool.
constexpr int PoolCheckLine = 68;

} // namespace

void TableViewData::addCell(const NodePtr& content)
{
    if (content)
        m_pool.push_back(content);
}

TableCellPtr TableViewData::cellAt(TableView& table, int index)
{
    TableCellPtr cell = table.dequeueCell();
    // A dequeued cell that already carries a node keeps it and takes nothing from the pool; one
    // without a node is replaced by a new cell.
    if (!cell || !cell->childByTag(ContentTag)) {
        if (m_pool.empty()) {
            Log::warning("{} function:{} line:{}", "Classes/challenge/TableViewData", "tableCellAtIndex",
                         PoolCheckLine);
            return nullptr;
        }
        cell = make<TableCell>();
        cell->addChild(m_pool.front(), ContentZOrder, ContentTag);
        m_pool.pop_front();
    }
    if (m_fill)
        m_fill(*cell->childByTag(ContentTag), index);
    return cell;
}

} // namespace qen
