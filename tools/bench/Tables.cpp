// How long a login spends reading a large configuration: the shipped one, its widest tables grown to 20,000 rows.
#include "data/StaticData.h"
#include "data/csv/Csv.h"
#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/bench/Bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace qen::bench {
namespace {

// Four tables grow to this size, which makes the 20,000 rows of the figure's name.
constexpr int RowsPerTable = 5000;
constexpr int HeaderRows = 3;
constexpr int Loads = 15;

/// Repeats a table's records under new codes until it has RowsPerTable of them.
void grow(const std::string& path)
{
    std::vector<std::vector<std::string>> rows;
    Utility::parseCSV(path, [&](const CsvRow& row) { rows.emplace_back(row.cells.begin(), row.cells.end()); });
    if (rows.size() <= HeaderRows)
        throw std::runtime_error(path + " has no records");
    // Taken from the first header row. Without such a column this is the row's width, and at()
    // below throws for a record no wider than that.
    const auto codeColumn = std::ranges::find(rows[0], "code") - rows[0].begin();

    std::string content;
    for (int line = 0; line < HeaderRows + RowsPerTable; ++line) {
        auto& cells = rows[line < HeaderRows ? line : HeaderRows + line % (rows.size() - HeaderRows)];
        if (line >= HeaderRows)
            cells.at(codeColumn) = std::to_string(10'000'000 + line);
        content += fmt::format("\"{}\"\n", fmt::join(cells, "\",\""));
    }
    Files::write(path, content);
}

Figures measureTables()
{
    const TemporaryDirectory directory;
    std::filesystem::copy(Files::installDir() + "served/config", directory.path());
    for (const char* name : {"equipment.csv", "skill.csv", "point.csv", "monster.csv"})
        grow(directory.path() + name);

    StaticData data;
    std::vector<double> times;
    // Every load fills the same object, so all but the first replace data that is already there.
    for (int load = 0; load < Loads; ++load)
        times.push_back(millisecondsOf([&] { data.loadData(directory.path()); }));
    // The maps are keyed by code, so a row that was dropped or shared its code would show as a
    // smaller size and make the timing worthless.
    for (const int rows :
         {data.m_equipmentMap.size(), data.m_skillMap.size(), data.m_pointNormalMap.size(), data.m_monsterMap.size()})
        if (rows != RowsPerTable)
            throw std::runtime_error("a grown table did not load whole");
    // The median of the loads, so a single slow one does not move the figure.
    return {{"tables_20k_ms", percentile(times, 0.5), 50}};
}

const Measurement tablesMeasurement("tables", measureTables);

} // namespace
} // namespace qen::bench
