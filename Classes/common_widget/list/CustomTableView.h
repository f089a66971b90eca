// The game's table view: it tells a tap on a cell from a drag, follows the finger at half its speed, reports to its
// owner, and can reload without losing its place. Most screens use it through ListView.
#pragma once

#include "engine/ui/TableView.h"

namespace qen {

class CustomTableView;

/// Draws nothing but its children.
class CustomTableViewCell : public TableCell {};

class CustomTableViewDelegate {
public:
    virtual ~CustomTableViewDelegate() = default;

    virtual void onTableScrolled(CustomTableView&) {}
    virtual void onCellTouched(CustomTableView&, TableCell&) {}
    virtual void onCellHighlighted(CustomTableView&, TableCell&) {}
    virtual void onCellUnhighlighted(CustomTableView&, TableCell&) {}
    virtual void onCellWillRecycle(CustomTableView&, TableCell&) {}
    /// After a full reload, for each of the `count` cells in view; `index` counts those from 0.
    virtual void ActionOfTableCell(TableCell& /*cell*/, unsigned /*index*/, int /*count*/) {}
};

/// Sees every move and end of a touch before the view does, and may change it. Null says that the touch is over.
using TouchEventFunc = std::function<void(Touch*)>;

class CustomTableView : public TableView {
public:
    CustomTableView(TableDataSource& source, Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);

    void reloadData() override;
    /// Reloads without the cells' action. The list is left `delta` from where it was, or without `keep` from its start.
    void reloadDataRightHere(Vec2 delta = {}, bool keep = true);
    void _updateCellAction();

    bool isTounchHit(const Touch& touch) const { return Rect::of(size()).contains(toLocal(touch.position)); }
    void setTouchEventFunc(TouchEventFunc observer) { m_touchEventFunc = std::move(observer); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    /// Not owned: the screen that holds the table.
    CustomTableViewDelegate* m_ownerDelegate = nullptr;
    /// The present or last touch has been more than 24 points from its start.
    bool m_touchMovedFar = false;

protected:
    void onExit() override;
    void onScrolled() override;
    void onCellRecycling(TableCell& cell) override;

private:
    Touch observed(Touch touch) const;
    /// Unhighlights the touched cell and forgets it.
    void releaseCell();

    TouchEventFunc m_touchEventFunc;
    TableCellPtr m_touchedCell;
    bool m_inFullReload = false;
};

} // namespace qen
