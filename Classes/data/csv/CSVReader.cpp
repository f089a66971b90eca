/*
 * Cuts a whole file at its line feeds and each line at its commas into rows of text cells.
 */
#include "data/csv/CSVReader.h"

#include "data/csv/Cells.h"
#include "engine/io/Files.h"

namespace qen {

void CSVReader::loadFile(const std::string& path)
{
    const std::string content = Files::read(path).value_or("");
    for (const std::string_view line : splitByChar(content, '\n'))
        readLine(line);
}

void CSVReader::readLine(std::string_view line)
{
    // The row starts with one empty cell, so back() is valid from the first character on.
    std::vector<std::string>& cells = m_rows.emplace_back(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            cells.emplace_back();
        else
            cells.back() += c;
    }
}

} // namespace qen
