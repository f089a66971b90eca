/*
 * Reads a table's records by column name. forEach() reuses one Row for the whole file: row 0
 * builds the name index, rows 1 and 2 are passed over, and each later row is lent to the callback,
 * which must not keep it.
 */
#include "data/csv/Row.h"

#include <algorithm>

namespace qen {

void Row::forEach(const std::string& path, const std::function<void(const Row&)>& onRow)
{
    constexpr int FirstDataRow = 3;
    Row row;
    Utility::parseCSV(path, [&](const CsvRow& cells) {
        if (cells.number == 0) {
            row.buildCsvHeader(cells);
        } else if (cells.number >= FirstDataRow && !row.m_csvHeader.empty()) {
            row.m_cells = &cells;
            row.m_nextPlace = 0;
            onRow(row);
        }
    });
}

void Row::buildCsvHeader(const CsvRow& header)
{
    m_columnNames.assign(header.cells.begin(), header.cells.end());
    // try_emplace keeps the first of two columns with the same name. The names must not move after
    // this, as the keys point into them.
    for (int column = 0; column < header.size(); ++column)
        m_csvHeader.try_emplace(m_columnNames[column], column);
}

std::string_view Row::cell(std::string_view column) const
{
    return (*m_cells)[std::max(columnOf(column), 0)];
}

int Row::columnOf(std::string_view column) const
{
    const std::size_t turn = m_nextPlace++;
    if (turn < m_placesInOrder.size()) {
        // The header names the column asked for in this turn last time: it is the same one.
        if (const int place = m_placesInOrder[turn]; place >= 0 && m_columnNames[place] == column)
            return place;
    }
    const auto found = m_csvHeader.find(column);
    const int place = found == m_csvHeader.end() ? -1 : found->second;
    if (turn < m_placesInOrder.size())
        m_placesInOrder[turn] = place;
    else
        m_placesInOrder.push_back(place);
    return place;
}

void Row::getCodes(std::string_view column, std::vector<int>& out) const
{
    get(column, out);
    // "0" gives an empty list, but "{0|5}" keeps both numbers.
    if (out.size() == 1 && out[0] == 0)
        out.clear();
}

} // namespace qen
