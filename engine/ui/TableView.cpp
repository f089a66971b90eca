/*
 * Keeps cells only for the part of a list that is in view and reuses those that leave it.
 * remeasure() asks the source for all sizes and stores the running edges; onScrolled() finds the
 * visible indices in them, recycles the rest and then asks the source for what is lacking. The
 * source may call back into the table meanwhile, which the revision counter detects.
 */
#include "engine/ui/TableView.h"

#include "engine/ui/Widget.h"

#include <algorithm>

namespace qen {

TableView::TableView(TableDataSource& source, Size viewSize, ScrollDirection direction)
    : ScrollPane(viewSize, direction), m_source(source)
{
}

void TableView::reloadData()
{
    const auto alive = lineageOf(*this);
    remeasure();
    setContentOffset(startOffset());
}

void TableView::remeasure()
{
    while (!m_used.empty())
        recycle(m_used.begin()->first);

    const bool vertical = direction() == ScrollDirection::Vertical;
    // One entry more than there are cells: lengths of 40 and 60 give 0, 40, 100.
    m_edges.assign(1, 0);
    for (int index = 0, total = m_source.cellCount(*this); index < total; ++index) {
        const Size cell = m_source.cellSize(*this, index);
        m_edges.push_back(m_edges.back() + (vertical ? cell.height : cell.width));
    }
    setContentSize(vertical ? Size{size().width, m_edges.back()} : Size{m_edges.back(), size().height});
}

TableCellPtr TableView::dequeueCell()
{
    if (m_free.empty())
        return nullptr;
    TableCellPtr cell = std::move(m_free.back());
    m_free.pop_back();
    return cell;
}

TableCellPtr TableView::cellUnder(Vec2 point) const
{
    const Vec2 local = container().toLocal(point);
    for (const auto& [index, cell] : m_used)
        if (cellRect(index).contains(local))
            return cell;
    return nullptr;
}

Rect TableView::cellRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const float start = m_edges[index];
    const float end = m_edges[index + 1];
    if (direction() == ScrollDirection::Horizontal)
        return {start, 0, end - start, size().height};
    // Distances run down from the top but positions up from the bottom: with those edges the first
    // cell lies at y 60 and the second at 0.
    return {0, m_edges.back() - end, size().width, end - start};
}

void TableView::scrollToCell(int index)
{
    const Rect cell = cellRect(std::max(std::min(index, count() - 1), 0));
    // Brings the cell's top or left edge to the view's, as far as the ends of the content allow.
    setContentOffset(clamped({-cell.x, size().height - cell.top()}));
}

float TableView::distanceOf(Vec2 point) const
{
    return direction() == ScrollDirection::Horizontal ? point.x : m_edges.back() - point.y;
}

void TableView::onScrolled()
{
    const auto alive = lineageOf(*this);
    const int revision = ++m_revision;
    // In a vertical table the view's upper corner is the nearer one, in a horizontal table the
    // lower left, so the two are sorted.
    const auto [near, far] =
        std::minmax({distanceOf(-contentOffset()), distanceOf(size().asVector() - contentOffset())});
    // A cell that merely touches the view's edge is left out: with edges 0, 40, 100, a view from
    // 40 to 100 needs only index 1.
    const int first = std::max(static_cast<int>(std::ranges::upper_bound(m_edges, near) - m_edges.begin()) - 1, 0);
    const int end = std::min(static_cast<int>(std::ranges::lower_bound(m_edges, far) - m_edges.begin()), count());

    // Recycling comes first, so that dequeueCell() can hand these cells out again below.
    while (!m_used.empty() && m_used.begin()->first < first)
        recycle(m_used.begin()->first);
    while (!m_used.empty() && m_used.rbegin()->first >= end)
        recycle(m_used.rbegin()->first);

    // The source's data may have shrunk since the last reload.
    for (int index = first; index < end && revision == m_revision; ++index) {
        if (m_used.contains(index) || index >= m_source.cellCount(*this))
            continue;
        const TableCellPtr cell = m_source.cellAt(*this, index);
        // A nested scroll or reload has already placed its own cells, so this one is dropped and
        // the loop ends.
        if (!cell || revision != m_revision)
            continue;
        cell->m_index = index;
        cell->setPosition(cellRect(index).origin());
        cell->setSize(cellRect(index).size());
        m_used[index] = cell;
        container().addChild(cell);
    }
}

void TableView::recycle(int index)
{
    const TableCellPtr cell = m_used.extract(index).mapped();
    // Called while the cell still has its index and its parent.
    onCellRecycling(*cell);
    cell->m_index = TableCell::NoIndex;
    cell->removeFromParent();
    m_free.push_back(cell);
}

} // namespace qen
