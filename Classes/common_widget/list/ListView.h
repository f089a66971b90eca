// A list or grid in one call: a table fitted into a panel of a layout, whose rows are clones of a template.
//
//     m_list = addList(*m_ui, {.panel = "pnl_list", .row = "row_mail", .empty = "mail_empty",
//                              .fill = [this](Widget& row, int i) { row.setText("lbl_title", m_mails[i].title); },
//                              .tap = [this](int i) { openMail(i); }});
//     m_list->reload(std::ssize(m_mails));
#pragma once

#include "common_widget/list/CustomTableView.h"
#include "engine/ui/Widget.h"

namespace qen {

constexpr int GridColumns = 5;
constexpr float RowSlideDistance = 150;

struct ListOptions {
    std::string panel;
    /// The template: a widget of the same layout, which is hidden, or a layout file.
    std::string row;
    /// The text key of what an empty list says; with "" it says nothing.
    std::string empty = "list_empty";
    /// So many clones share a line, each showing one item.
    int columns = 1;
    /// Between lines.
    float gap = 0;
    /// From how far to the right the lines slide in after a reload, each line a tenth of a second after the one above
    /// it, or, with `lastArrivesFirst`, after the one below it.
    float slideIn = 0;
    bool lastArrivesFirst = false;
    ScrollDirection direction = ScrollDirection::Vertical;
    /// For lines that are not as high as the template.
    std::function<float(int line)> lineHeight;
    /// Rows are used again, so it must set all that differs between items.
    std::function<void(Widget& row, int index)> fill;
    /// A tap on the row, but not on a button in it.
    std::function<void(int index)> tap;
};

class ListView : private TableDataSource, private CustomTableViewDelegate, public CustomTableView {
public:
    ListView(Size viewSize, WidgetPtr rowTemplate, ListOptions options);
    void init() override;

    /// Shows so many items from the start. Until the first call the list is blank and does not say that it is empty.
    void reload(std::int64_t count);
    /// Fills the rows again, and stays where it is.
    void refresh(std::int64_t count);
    void refresh() { refresh(m_count); }
    void scrollToItem(int index) { scrollToCell(index / m_options.columns); }
    int count() const { return m_count; }

private:
    int cellCount(TableView&) override { return (m_count + m_options.columns - 1) / m_options.columns; }
    Size cellSize(TableView&, int line) override;
    TableCellPtr cellAt(TableView&, int line) override;
    void ActionOfTableCell(TableCell& cell, unsigned index, int count) override;

    void setCount(std::int64_t count);
    void fillRow(Widget& row, int index);

    WidgetPtr m_template;
    ListOptions m_options;
    std::shared_ptr<Label> m_emptyNote;
    int m_count = 0;
};

std::shared_ptr<ListView> addList(Widget& ui, ListOptions options);

} // namespace qen
