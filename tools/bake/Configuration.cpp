/*
 * Plans the jobs for the text tables and the configuration package. Text sources are read, checked
 * and joined while planning, so a fault in them stops the bake before any job runs. Each file of
 * the package is served on its own and also gathered in a map, from which one last job makes the
 * zip.
 */
#include "tools/bake/Recipes.h"
#include "tools/bake/Sources.h"
#include "tools/bake/Zip.h"

#include <map>
#include <sstream>

namespace qen::bake {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t LongestTextLine = 1023;

/// Joins the text files in and below `folder` into one text table, without their comments and empty lines.
std::string joinTexts(const fs::path& folder)
{
    std::string table(ByteOrderMark);
    // Spans all files of the table, so a key repeated in another file is caught too.
    std::map<std::string, std::string> placeOfKey;
    for (const fs::path& file : listSources(folder, ".csv")) {
        const std::string text = readSource(file);
        // A mark left in place would become part of the first key, or hide a '#' that starts the
        // first line.
        std::istringstream lines(text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
        std::string line;
        // Skipped lines count too, so the number in an error matches the one in an editor.
        for (int number = 1; std::getline(lines, line); ++number) {
            std::erase(line, '\r');
            if (line.empty() || line.starts_with('#'))
                continue;
            const std::string place = fmt::format("{}:{}", file.string(), number);
            // Without a comma find() gives npos and the key is the whole line, which the next
            // check refuses, as it does ",text" with its empty key.
            const std::string key = line.substr(0, line.find(','));
            if (key.empty() || key == line)
                throw ContentError(place, "a line is a key, a comma and the text");
            // Counts bytes, not characters, and leaves out the newline added below.
            if (line.size() > LongestTextLine)
                throw ContentError(place, fmt::format("a line holds at most {} bytes", LongestTextLine));
            if (const auto [other, isNew] = placeOfKey.emplace(key, place); !isNew)
                throw ContentError(place, fmt::format("the key \"{}\" is also defined at {}", key, other->second));
            table += line + '\n';
        }
    }
    return table;
}

} // namespace

void planConfiguration(const fs::path& content, Jobs& jobs)
{
    const fs::path texts = content / "texts";
    jobs.push_back(fileJob(texts / "local", "assets/InfoMapLocal.csv", joinTexts(texts / "local")));

    std::map<std::string, std::string> package;
    std::string inputs;
    const auto pack = [&](const fs::path& source, const std::string& name, const std::string& bytes) {
        jobs.push_back(fileJob(source, "served/config/" + name, bytes));
        package[name] = bytes;
        // The zero bytes keep name and content apart: "a" with "bc" and "ab" with "c" must not
        // give the same inputs.
        inputs += name + '\0' + bytes + '\0';
    };
    // The search goes into subfolders, so this table also holds the lines of texts/local, and a
    // key may not stand in both.
    pack(texts, "InfoMap.csv", joinTexts(texts));
    // Only the file name is kept. Two tables of one name in different subfolders claim the same
    // output, which runJobs() refuses.
    for (const fs::path& table : listSources(content / "tables", ".csv"))
        pack(table, table.filename(), readSource(table));
    // The map is captured by copy because the job runs after this function has returned.
    jobs.push_back({content / "tables", {"served/config.zip"}, inputs, [package] { return Product{{zip(package)}}; }});
}

} // namespace qen::bake
