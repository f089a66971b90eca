/*
 * Finds and reads source files for the recipes and turns failures to read or parse into errors
 * that name the file.
 */
#include "tools/bake/Sources.h"

#include "engine/io/Files.h"

#include <json/reader.h>

#include <algorithm>
#include <sstream>

namespace qen::bake {

std::vector<fs::path> listSources(const fs::path& folder, std::string_view suffix)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // An empty suffix fits every name. Only the file's own name is tested for a leading dot,
        // not the folders above it.
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.'))
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives joined tables and job lists the same order on
    // each run.
    std::ranges::sort(files);
    return files;
}

std::string readSource(const fs::path& file)
{
    auto content = Files::read(file);
    if (!content)
        throw ContentError(file, "cannot be read");
    return std::move(*content);
}

Json::Value readJsonSource(const fs::path& file)
{
    Json::CharReaderBuilder reader;
    reader["collectComments"] = false;
    reader["rejectDupKeys"] = true;
    // Refuses anything but blanks and comments after the first value, such as a second object.
    reader["failIfExtra"] = true;

    std::istringstream text(readSource(file));
    Json::Value value;
    std::string problem;
    if (!Json::parseFromStream(reader, text, &value, &problem))
        throw ContentError(file, problem);
    return value;
}

} // namespace qen::bake
