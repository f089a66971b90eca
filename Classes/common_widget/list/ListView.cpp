/*
 * Serves as its own data source and delegate, turning an item count into lines of cloned template
 * rows. reload() and refresh() set the count first, because the table then asks for sizes and
 * cells that depend on it. cellAt() reuses or builds a line, and fillRow() fits its clones to
 * their items.
 */
#include "common_widget/list/ListView.h"

#include "common_widget/ScreenHelpers.h"
#include "data/InfoMap.h"

namespace qen {
namespace {

constexpr TextStyle EmptyNoteStyle{.size = 22};
constexpr Color EmptyNoteColor = Color::hex(0x8e9bd6);
constexpr float EmptyNoteMargin = 24;

} // namespace

ListView::ListView(Size viewSize, WidgetPtr rowTemplate, ListOptions options)
    : CustomTableView(*this, viewSize, options.direction), m_template(std::move(rowTemplate)),
      m_options(std::move(options))
{
    m_ownerDelegate = this;
}

void ListView::init()
{
    CustomTableView::init();
    followLayoutPriority();
    m_emptyNote = add<Label>("", EmptyNoteStyle);
    m_emptyNote->setName("lbl_empty");
    m_emptyNote->setColor(EmptyNoteColor);
    m_emptyNote->setBox({size().width - 2 * EmptyNoteMargin, 0});
    m_emptyNote->setPosition(size().center());
    m_emptyNote->setVisible(false);
}

void ListView::reload(std::int64_t count)
{
    setCount(count);
    reloadData();
}

void ListView::refresh(std::int64_t count)
{
    const auto alive = lineageOf(*this);
    setCount(count);
    reloadDataRightHere();
    // A shorter list may end before the kept offset, so the offset is brought back into range.
    setContentOffset(clamped(contentOffset()));
}

void ListView::setCount(std::int64_t count)
{
    m_count = static_cast<int>(count);
    m_emptyNote->setVisible(count == 0 && !m_options.empty.empty());
    if (m_emptyNote->isVisible())
        m_emptyNote->setText(text(m_options.empty));
}

Size ListView::cellSize(TableView&, int line)
{
    const Size row = m_template->size();
    if (direction() == ScrollDirection::Horizontal)
        return {row.width + m_options.gap, size().height};
    return {size().width, (m_options.lineHeight ? m_options.lineHeight(line) : row.height) + m_options.gap};
}

TableCellPtr ListView::cellAt(TableView&, int line)
{
    TableCellPtr cell = dequeueCell();
    if (!cell) {
        // A new line gets its full number of clones at once; reuse relies on that, since the loop
        // below finds them by column.
        cell = make<CustomTableViewCell>();
        for (int column = 0; column < m_options.columns; ++column)
            cell->addChild(m_template->clone());
    }
    const Size room = cellSize(*this, line);
    const float columnWidth = room.width / static_cast<float>(m_options.columns);
    for (int column = 0; column < m_options.columns; ++column) {
        auto& row = static_cast<Widget&>(*cell->children()[column]);
        centerAt(row, {columnWidth * (static_cast<float>(column) + 0.5F), room.height / 2});
        fillRow(row, line * m_options.columns + column);
    }
    return cell;
}

void ListView::fillRow(Widget& row, int index)
{
    row.setVisible(index < m_count);
    if (index >= m_count)
        return;
    // Set again on every fill, because the closure holds the index and a reused row has a new one.
    if (m_options.tap)
        row.onTap([this, index] { m_options.tap(index); });
    if (m_options.fill)
        m_options.fill(row, index);
}

void ListView::ActionOfTableCell(TableCell& cell, unsigned index, int count)
{
    const int line = static_cast<int>(index);
    // With 4 lines in view the top one gets 1 and the bottom one 4; with lastArrivesFirst it is 4
    // and 1.
    if (m_options.slideIn != 0)
        slideIn(cell, m_options.lastArrivesFirst ? count - line : line + 1, m_options.slideIn);
}

std::shared_ptr<ListView> addList(Widget& ui, ListOptions options)
{
    const WidgetPtr row = options.row.ends_with(".json") ? Widget::load(options.row) : share(ui.widget(options.row));
    // fillRow() makes the clones visible again, so only the template itself stays hidden.
    row->setVisible(false);
    Node& panel = ui.node(options.panel);
    return panel.add<ListView>(panel.size(), row, std::move(options));
}

} // namespace qen
