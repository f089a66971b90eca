// A scrolling column or row of cells, the first at the top or left. Only those in view exist; one that scrolls out is
// handed out again.
#pragma once

#include "engine/ui/ScrollPane.h"

#include <map>

namespace qen {

class TableView;

class TableCell : public Node {
public:
    static constexpr int NoIndex = -1;

    int index() const { return m_index; }

private:
    friend class TableView;

    int m_index = NoIndex;
};

using TableCellPtr = std::shared_ptr<TableCell>;

/// Must outlive its table's time on stage, as the screen that holds the table does.
class TableDataSource {
public:
    virtual ~TableDataSource() = default;

    virtual int cellCount(TableView& table) = 0;
    virtual Size cellSize(TableView& table, int index) = 0;
    /// A cell from the table's dequeueCell(), or a new one, filled for that index. Null leaves a gap.
    virtual TableCellPtr cellAt(TableView& table, int index) = 0;
};

class TableView : public ScrollPane {
public:
    TableView(TableDataSource& source, Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);

    /// Asks the source for everything again and shows the content's top or left.
    virtual void reloadData();

    /// A cell that has scrolled out, with its children as they were; null when there is none.
    TableCellPtr dequeueCell();
    /// The cells in view by index.
    const std::map<int, TableCellPtr>& cellsInUse() const { return m_used; }
    /// The cell under a point of the screen, or null.
    TableCellPtr cellUnder(Vec2 point) const;
    /// Where a cell lies in the container.
    Rect cellRect(int index) const;
    /// Jumps so that the cell is at the view's top or left, as far as the ends allow.
    void scrollToCell(int index);

protected:
    void onScrolled() override;
    virtual void onCellRecycling(TableCell&) {}

    /// Recycles every cell and measures the content anew; the caller then sets the offset.
    void remeasure();

private:
    int count() const { return static_cast<int>(m_edges.size()) - 1; }
    /// How far a point of the container is from the start of cell 0.
    float distanceOf(Vec2 point) const;
    void recycle(int index);

    TableDataSource& m_source;
    /// Where each cell starts, and where the last one ends.
    std::vector<float> m_edges{0};
    std::map<int, TableCellPtr> m_used;
    std::vector<TableCellPtr> m_free;
    /// Counts the updates of the cells, so that one notices when a callback has started another.
    int m_revision = 0;
};

} // namespace qen
