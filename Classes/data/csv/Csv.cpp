#include "data/csv/Csv.h"

#include "engine/io/Files.h"

#include <vector>

namespace qen::Utility {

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
    char* cellStart = buffer.data();
    char* cellEnd = cellStart;
    int rowNumber = 0;
    bool quoted = false;
    bool rowIsEmpty = true;

    const auto endCell = [&] {
        cells.emplace_back(cellStart, cellEnd);
        cellStart = cellEnd;
    };
    const auto endRow = [&] {
        endCell();
        if (!rowIsEmpty)
            onRow({rowNumber, cells});
        cells.clear();
        cellStart = cellEnd = buffer.data();
        rowIsEmpty = true;
        ++rowNumber;
    };

    for (const char c : text) {
        if (c == '\n' && !quoted) {
            endRow();
        } else if (c != '\r') {
            rowIsEmpty = false;
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                endCell();
            else
                *cellEnd++ = c;
        }
    }
    endRow();
}

} // namespace qen::Utility
