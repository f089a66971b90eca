#include "data/csv/Csv.h"

#include "engine/io/Files.h"

#include <vector>

namespace qen::Utility {
namespace {

/// Cuts one row into cells and hands it over: commas outside quotes end a cell, quotes and carriage returns never
/// reach one. The cells are written into `buffer`, which is at least as long as the row.
void splitCsvRow(int rowNumber, std::string_view row, const CsvCallback& onRow, std::string& buffer,
                 std::vector<std::string_view>& cells)
{
    cells.clear();
    char* cellStart = buffer.data();
    char* cellEnd = cellStart;
    bool quoted = false;
    bool rowIsEmpty = true;
    for (const char c : row) {
        if (c == '\r')
            continue;
        rowIsEmpty = false;
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back(cellStart, cellEnd);
            cellStart = cellEnd;
        } else {
            *cellEnd++ = c;
        }
    }
    if (rowIsEmpty)
        return;
    cells.emplace_back(cellStart, cellEnd);
    onRow({rowNumber, cells});
}

} // namespace

void parseCSV(const std::string& path, const CsvCallback& onRow)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const std::string content = Files::read(path).value_or("");
    const std::size_t start = content.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    parseCSVFromString(std::string_view(content).substr(start), onRow);
}

void parseCSVFromString(std::string_view text, const CsvCallback& onRow)
{
    // No row is longer than the text, so the buffer never moves under the cells that look into it.
    std::string buffer(text.size(), '\0');
    std::vector<std::string_view> cells;
    int rowNumber = 0;
    std::size_t rowStart = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (text[i] == '\n' && !quoted) {
            splitCsvRow(rowNumber++, text.substr(rowStart, i - rowStart), onRow, buffer, cells);
            rowStart = i + 1;
        }
    }
    splitCsvRow(rowNumber, text.substr(rowStart), onRow, buffer, cells);
}

} // namespace qen::Utility
