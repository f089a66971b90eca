// Rewards and, below them, soul stones, five to a row. What does not fit the view can be made to scroll.
#pragma once

#include "common_widget/list/CustomTableView.h"
#include "engine/io/Json.h"
#include "engine/scene/Layer.h"

namespace qen {

class IconView : private TableDataSource, public Layer {
public:
    IconView(JsonView rewards, JsonView souls, Size viewSize, bool scrolling);
    void init() override;

    static int rowsFor(JsonView items);

private:
    int cellCount(TableView&) override { return rowCount(); }
    Size cellSize(TableView&, int row) override { return {size().width, rowHeight(row)}; }
    TableCellPtr cellAt(TableView& table, int row) override;

    int rowCount() const { return rowsFor(m_rewards) + rowsFor(m_souls); }
    float rowHeight(int row) const;
    void fillRow(Node& line, int row) const;
    void addAllRows();

    Json::Value m_rewards;
    Json::Value m_souls;
    bool m_scrolling;
};

} // namespace qen
