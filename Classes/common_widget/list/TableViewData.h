// A table's data source over a pool of nodes that were built beforehand. A cell takes one node and keeps it, so the
// pool must hold as many as can be in view at once, and one more.
#pragma once

#include "engine/ui/TableView.h"

#include <deque>

namespace qen {

class TableViewData : public TableDataSource {
public:
    using Fill = std::function<void(Node& content, int index)>;

    void setCellCount(int count) { m_cellCount = count; }
    void setCellSize(Size size) { m_cellSize = size; }
    /// Is called whenever a node is about to show another row.
    void setCallBack(Fill fill) { m_fill = std::move(fill); }
    void addCell(const NodePtr& content);
    void clear() { m_pool.clear(); }

    int cellCount(TableView&) override { return m_cellCount; }
    Size cellSize(TableView&, int) override { return m_cellSize; }
    TableCellPtr cellAt(TableView& table, int index) override;

private:
    int m_cellCount = 1;
    Size m_cellSize;
    std::deque<NodePtr> m_pool;
    Fill m_fill;
};

} // namespace qen
