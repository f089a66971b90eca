// Loads a small CSV file whole. Its rules are simpler than the streaming parser's: every line is a row, an empty one
// too, and carriage returns and a byte-order mark stay in their cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qen {

class CSVReader {
public:
    using Rows = std::vector<std::vector<std::string>>;

    /// A file that cannot be read has no rows.
    explicit CSVReader(const std::string& path) { loadFile(path); }

    const Rows& getData() const { return m_rows; }

private:
    void loadFile(const std::string& path);
    void readLine(std::string_view line);

    Rows m_rows;
};

} // namespace qen
