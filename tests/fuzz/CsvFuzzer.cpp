// Both CSV readers, and every kind of cell.
#include "data/csv/CSVReader.h"
#include "data/csv/Cells.h"
#include "data/csv/Csv.h"
#include "tests/fuzz/Fuzzer.h"

namespace qen {
namespace {

// The results are dropped: each parser only has to come back from whatever text the cell holds.
void readAsEveryKind(std::string_view cell)
{
    toInt(cell);
    toFloat(cell);
    parseIntList(cell);
    parseTextList(cell);
    parseItems(cell);
    parseVipItems(cell);
    parseEffect(cell);
    parseEffects(cell);
}

} // namespace

void fuzz(std::string_view input)
{
    const std::string file = asFile(input);
    // Lets row 0 pass, as each number must be greater than the last.
    int lastRow = -1;
    Utility::parseCSV(file, [&](const CsvRow& row) {
        promise(row.number > lastRow && row.size() > 0);
        lastRow = row.number;
        for (const std::string_view cell : row.cells) {
            promise(cell.find('"') == cell.npos);
            readAsEveryKind(cell);
        }
    });
    // Text of n bytes has at most n line breaks, so at most n + 1 rows.
    promise(CSVReader(file).getData().size() <= input.size() + 1);
}

} // namespace qen
