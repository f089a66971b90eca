// The pager of the VIP levels and the scrolling text on each of its pages. A drag moves one of the two, never both.
#pragma once

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/list/CustomTableView.h"
#include "common_widget/pager/AxisLock.h"
#include "common_widget/pager/ScrollView.h"

namespace qen {

/// One level's privileges, which scroll up and down.
class VipTableLayer : public Layer, private TableDataSource {
public:
    VipTableLayer(std::shared_ptr<MultiColoredTTF> text, Size size);
    void init() override;

    /// A line each, at the width of `width`.
    static std::shared_ptr<MultiColoredTTF> makeText(const std::vector<std::string>& lines, float width);

private:
    int cellCount(TableView&) override { return 1; }
    Size cellSize(TableView&, int) override;
    TableCellPtr cellAt(TableView&, int) override;
    /// Holds a drag to the axis it started on, so that it scrolls the text or turns the page.
    void touchProcess(Touch* touch) { m_axisLock(touch); }

    std::shared_ptr<MultiColoredTTF> m_text;
    AxisLock m_axisLock;
};

/// Follows a finger only once it has gone further sideways than up or down.
class VipScrollView : public ScrollView {
public:
    using ScrollView::ScrollView;

    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    bool m_paging = false;
};

} // namespace qen
