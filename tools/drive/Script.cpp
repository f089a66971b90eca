/*
 * Reads a script into one flat list of steps, with the steps of an included file standing where
 * its include was. Block steps and their ends stay in the list; they are paired up file by file
 * while reading, and endOfBlock() pairs them again for whoever plays the list. Words keep their
 * quotes until text() takes them off. What cannot be read or paired throws Failure.
 */
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

namespace qen::drive {
namespace {

std::string trimmed(const std::string& line)
{
    constexpr const char* Blanks = " \t\r";
    const auto first = line.find_first_not_of(Blanks);
    return first == std::string::npos ? "" : line.substr(first, line.find_last_not_of(Blanks) - first + 1);
}

void readSteps(const std::filesystem::path& path, int depth, std::vector<Step>& steps)
{
    constexpr int DeepestInclude = 16;
    // The script itself has depth 0, so 16 includes inside one another pass and a 17th throws,
    // which ends a circle of includes.
    if (depth > DeepestInclude)
        throw Failure(fmt::format("{} includes itself", path.string()));
    std::ifstream file(path);
    // A folder can be opened as a stream on some systems, hence the second check.
    if (path != "-" && (!file || std::filesystem::is_directory(path)))
        throw Failure(fmt::format("cannot read {}", path.string()));

    std::istream& input = path == "-" ? std::cin : file;
    std::string line;
    // Blocks open in this file; each is closed in it too.
    std::vector<std::string> blocks;
    for (int number = 1; std::getline(input, line); ++number) {
        line = trimmed(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Blank lines and remarks count too, so the number matches the file.
        Step step(line, fmt::format("{}:{}", path.string(), number));
        if (opensBlock(step))
            blocks.push_back(step.place());
        if (step.name() == "end" && blocks.empty())
            throw Failure(fmt::format("{}: end without an if", step.place()));
        if (step.name() == "end")
            blocks.pop_back();
        // The run is cut in two at a restart, and a block around it would lose its end.
        if (step.name() == "restart" && !blocks.empty())
            throw Failure(fmt::format("{}: a restart inside the if of {}", step.place(), blocks.back()));
        // Relative to the including file: `include b` in x/a reads x/b.
        if (step.name() == "include")
            readSteps(path.parent_path() / step.text(0), depth + 1, steps);
        else
            steps.push_back(std::move(step));
    }
    if (!blocks.empty())
        throw Failure(fmt::format("{}: if without an end", blocks.back()));
}

} // namespace

// The words come from m_line, as `line` is already moved from; m_line must therefore be declared
// before m_words.
Step::Step(std::string line, std::string place)
    : m_line(std::move(line)), m_place(std::move(place)), m_words(splitOutsideQuotes(m_line, ' '))
{
    // Repeated blanks leave empty pieces. An empty text in quotes survives, as its quotes are
    // still there.
    std::erase(m_words, "");
}

const std::string& Step::word(int index) const
{
    if (index >= count())
        throw Failure("an argument is missing");
    // Index 0 skips the step's name: in `tap 10 20` it is 10.
    return m_words[index + 1];
}

std::string Step::text(int first) const
{
    std::string text = word(first);
    for (int index = first + 1; index < count(); ++index)
        text += " " + word(index);
    return unquoted(text);
}

float Step::number(int index) const
{
    char* end = nullptr;
    const float number = std::strtof(word(index).c_str(), &end);
    // strtof stops at what it cannot read, so 12px is refused.
    if (*end != '\0')
        throw Failure(fmt::format("{} is not a number", word(index)));
    return number;
}

std::vector<Step> loadScript(const std::string& path)
{
    std::vector<Step> steps;
    readSteps(path, 0, steps);
    return steps;
}

bool opensBlock(const Step& step)
{
    return step.name() == "if" || step.name() == "unless";
}

std::size_t endOfBlock(std::span<const Step> steps, std::size_t ifIndex)
{
    int depth = 0;
    for (std::size_t index = ifIndex; index < steps.size(); ++index) {
        // For if, tap, if, end, end the depth goes 1, 1, 2, 1, 0, and the answer is index 4.
        depth += opensBlock(steps[index]) ? 1 : steps[index].name() == "end" ? -1 : 0;
        if (depth == 0)
            return index;
    }
    throw Failure("if without an end");
}

std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator)
{
    // There is one piece from the start, so an empty text gives one empty piece.
    std::vector<std::string> pieces(1);
    bool inQuotes = false;
    for (const char character : text) {
        inQuotes ^= character == '"';
        if (character == separator && !inQuotes)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

bool isQuoted(std::string_view text)
{
    // A single quote mark both starts and ends its text, so the size has to be checked too.
    return text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
}

std::string unquoted(std::string_view text)
{
    return std::string(isQuoted(text) ? text.substr(1, text.size() - 2) : text);
}

} // namespace qen::drive
