// A data row of a record table, read by column name. A table's first row names its columns, the next two describe
// them for people, and every further row is a record.
#pragma once

#include "data/csv/Cells.h"
#include "data/csv/Csv.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qen {

class Row {
public:
    /// Hands over every data row of a file. A file that is missing or starts with an empty line has none.
    static void forEach(const std::string& path, const std::function<void(const Row&)>& onRow);

    /// A column that the header lacks reads the row's first cell.
    std::string_view cell(std::string_view column) const;
    int number(std::string_view column) const { return toInt(cell(column)); }

    void get(std::string_view column, int& out) const { out = number(column); }
    void get(std::string_view column, bool& out) const { out = number(column) != 0; }
    void get(std::string_view column, ItemType& out) const { out = ItemType{number(column)}; }
    void get(std::string_view column, float& out) const { out = toFloat(cell(column)); }
    void get(std::string_view column, std::string& out) const { out = cell(column); }
    void get(std::string_view column, Effect& out) const { out = parseEffect(cell(column)); }
    void get(std::string_view column, std::vector<int>& out) const { out = parseIntList(cell(column)); }
    void get(std::string_view column, std::vector<std::string>& out) const { out = parseTextList(cell(column)); }
    void get(std::string_view column, std::vector<SubItem>& out) const { out = parseItems(cell(column)); }
    void get(std::string_view column, std::vector<Effect>& out) const { out = parseEffects(cell(column)); }
    /// A list of codes in which a lone 0 stands for none.
    void getCodes(std::string_view column, std::vector<int>& out) const;

private:
    void buildCsvHeader(const CsvRow& header);
    /// The column's place, or -1 when the header lacks it.
    int columnOf(std::string_view column) const;

    std::vector<std::string> m_columnNames;
    std::unordered_map<std::string_view, int> m_csvHeader; ///< Its keys look into m_columnNames.
    const CsvRow* m_cells = nullptr;
    /// A record reads its columns in the same order in every row: the places found in the first row, in that order,
    /// spare the others a look-up by name.
    mutable std::vector<int> m_placesInOrder;
    mutable std::size_t m_nextPlace = 0;
};

} // namespace qen
