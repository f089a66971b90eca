#include "data/csv/Row.h"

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
            onRow(row);
        }
    });
}

void Row::buildCsvHeader(const CsvRow& header)
{
    m_columnNames.assign(header.cells.begin(), header.cells.end());
    for (int column = 0; column < header.size(); ++column)
        m_csvHeader.try_emplace(m_columnNames[column], column);
}

std::string_view Row::cell(std::string_view column) const
{
    const auto found = m_csvHeader.find(column);
    return (*m_cells)[found == m_csvHeader.end() ? 0 : found->second];
}

void Row::getCodes(std::string_view column, std::vector<int>& out) const
{
    get(column, out);
    if (out.size() == 1 && out[0] == 0)
        out.clear();
}

} // namespace qen
