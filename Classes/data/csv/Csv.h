// The streaming CSV parser behind the configuration tables, dialogues, guide steps and rules texts. Quotes protect
// commas and line feeds and never reach a cell; carriage returns are ignored; rows and cells may have any length.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace qen {

/// One row, valid only during the callback.
struct CsvRow {
    int number; ///< From 0. Empty rows are not handed over, but they are counted.
    std::span<const std::string_view> cells;

    int size() const { return static_cast<int>(cells.size()); }
    /// A cell past the end of a short row is empty.
    std::string_view operator[](int column) const { return column >= 0 && column < size() ? cells[column] : ""; }
};

using CsvCallback = std::function<void(const CsvRow&)>;

namespace Utility {

/// Skips a byte-order mark. A file that cannot be read has no rows.
void parseCSV(const std::string& path, const CsvCallback& onRow);
void parseCSVFromString(std::string_view text, const CsvCallback& onRow);

} // namespace Utility
} // namespace qen
