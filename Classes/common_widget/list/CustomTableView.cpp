/*
 * Adds cell taps, highlighting and owner reports to the table view's scrolling. At most one cell
 * is held as touched: a single finger going down sets it, and a drag, a second finger, recycling
 * or the end of the touch lets it go. Moves and ends pass through the touch observer first, so the
 * base class scrolls by the touch as the observer left it.
 */
#include "common_widget/list/CustomTableView.h"

#include "engine/io/Log.h"
#include "engine/ui/Widget.h"

#include <glm/geometric.hpp>

#include <utility>

namespace qen {
namespace {

constexpr float DragRatio = 0.5F;
constexpr float FarDistance = 24;

} // namespace

CustomTableView::CustomTableView(TableDataSource& source, Size viewSize, ScrollDirection direction)
    : TableView(source, viewSize, direction)
{
    setDragRatio(DragRatio);
}

void CustomTableView::reloadData()
{
    const auto alive = lineageOf(*this);
    // While this is set, onCellRecycling() unhighlights whatever cell it gets, not just the
    // touched one.
    m_inFullReload = true;
    TableView::reloadData();
    m_inFullReload = false;
    Log::info("update action for reload");
    _updateCellAction();
}

void CustomTableView::reloadDataRightHere(Vec2 delta, bool keep)
{
    const auto alive = lineageOf(*this);
    // Measured from the first row, so that the rows stay where they are when the list grows.
    const Vec2 scrolled = keep ? contentOffset() - startOffset() : Vec2(0);
    remeasure();
    // If the list started at -500 and stood at -300, it was scrolled by 200; when growth moves the
    // start to -900, it is put at -700, plus delta.
    setContentOffset(startOffset() + scrolled + delta);
}

void CustomTableView::_updateCellAction()
{
    const auto alive = lineageOf(*this);
    // A copy, so a delegate that changes the table's cells does not upset the loop or the count.
    const auto cells = cellsInUse();
    unsigned rank = 0;
    for (const auto& [index, cell] : cells)
        if (m_ownerDelegate)
            m_ownerDelegate->ActionOfTableCell(*cell, rank++, static_cast<int>(cells.size()));
}

bool CustomTableView::onTouchBegan(const Touch& touch)
{
    const auto alive = lineageOf(*this);
    m_touchMovedFar = false;
    const bool taken = TableView::onTouchBegan(touch);
    releaseCell();
    if (taken && touchCount() == 1)
        m_touchedCell = cellUnder(touch.position);
    if (m_touchedCell && m_ownerDelegate)
        m_ownerDelegate->onCellHighlighted(*this, *m_touchedCell);
    return taken;
}

void CustomTableView::onTouchMoved(const Touch& touch)
{
    const auto alive = lineageOf(*this);
    const Touch seen = observed(touch);
    // Measured on the real touch, not on the observer's: a drag whose movement an AxisLock cancels
    // still counts as far.
    if (glm::distance(touch.start, touch.position) > FarDistance)
        m_touchMovedFar = true;
    TableView::onTouchMoved(seen);
    if (hasMoved())
        releaseCell();
}

void CustomTableView::onTouchEnded(const Touch& touch)
{
    const auto alive = lineageOf(*this);
    const Touch seen = observed(touch);
    // Kept aside because releaseCell() clears the field, while the tap is reported only after the
    // base class has ended the touch. By then the cell may stand for no row, which the index check
    // catches.
    const TableCellPtr cell = m_touchedCell;
    releaseCell();
    TableView::onTouchEnded(seen);
    if (cell && cell->index() != TableCell::NoIndex && m_ownerDelegate && isShown() && isTounchHit(seen))
        m_ownerDelegate->onCellTouched(*this, *cell);
    if (m_touchEventFunc)
        m_touchEventFunc(nullptr);
}

void CustomTableView::onTouchCancelled(const Touch& touch)
{
    const auto alive = lineageOf(*this);
    TableView::onTouchCancelled(touch);
    releaseCell();
    if (m_touchEventFunc)
        m_touchEventFunc(nullptr);
}

void CustomTableView::onExit()
{
    TableView::onExit();
    m_touchedCell.reset();
}

void CustomTableView::onScrolled()
{
    const auto alive = lineageOf(*this);
    TableView::onScrolled();
    if (m_ownerDelegate)
        m_ownerDelegate->onTableScrolled(*this);
}

void CustomTableView::onCellRecycling(TableCell& cell)
{
    // The cell is about to stand for another row, which the finger never touched.
    const bool wasTouched = m_touchedCell.get() == &cell;
    if (wasTouched)
        m_touchedCell.reset();
    if (!m_ownerDelegate)
        return;
    m_ownerDelegate->onCellWillRecycle(*this, cell);
    if (m_inFullReload || wasTouched)
        m_ownerDelegate->onCellUnhighlighted(*this, cell);
}

Touch CustomTableView::observed(Touch touch) const
{
    if (m_touchEventFunc)
        m_touchEventFunc(&touch);
    return touch;
}

void CustomTableView::releaseCell()
{
    // The field is emptied before the delegate is called, so a nested call finds nothing to
    // release.
    if (const TableCellPtr cell = std::exchange(m_touchedCell, nullptr); cell && m_ownerDelegate)
        m_ownerDelegate->onCellUnhighlighted(*this, *cell);
}

} // namespace qen
