// A driver script as a list of steps (docs/driver.md).
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qen::drive {

/// Why a step could not be done. It ends the run.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

class Step {
public:
    Step(std::string line, std::string place = {});

    const std::string& line() const { return m_line; }
    /// "file:line number".
    const std::string& place() const { return m_place; }
    const std::string& name() const { return m_words.front(); }

    // The arguments, from 0. Asking for one that is absent or malformed fails the step.

    int count() const { return static_cast<int>(m_words.size()) - 1; }
    /// As written, with its quotes.
    const std::string& word(int index) const;
    /// This argument and all after it, without the quotes around them.
    std::string text(int first) const;
    float number(int index) const;
    float number(int index, float fallback) const { return index < count() ? number(index) : fallback; }
    int integer(int index) const { return static_cast<int>(number(index)); }

private:
    std::string m_line;
    std::string m_place;
    std::vector<std::string> m_words;
};

/// Reads a file, or standard input for "-", and puts each included file's steps in place of its `include`. Every
/// `if` is closed by an `end` in its own file, with no `restart` between them.
std::vector<Step> loadScript(const std::string& path);
/// `if` and `unless`, each of which an `end` closes.
bool opensBlock(const Step& step);
/// The position of the `end` that closes the `if` or `unless` at this position.
std::size_t endOfBlock(std::span<const Step> steps, std::size_t ifIndex);

/// The pieces between separators; a separator inside double quotes does not count.
std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator);
bool isQuoted(std::string_view text);
std::string unquoted(std::string_view text);

} // namespace qen::drive
