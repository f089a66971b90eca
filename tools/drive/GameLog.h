// Keeps what the game logs while it lives: a quiet run says nothing, and a failed one can show what led up to it.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qen::drive {

class GameLog {
public:
    GameLog();
    ~GameLog();

    /// From now on every line also goes to standard error.
    void echo();
    void failOnMissingAssets();
    void excuseMissingAssets() { m_excusing = true; }
    /// Looks for a line that contains the text, among those after the last one found.
    bool findNext(std::string_view text);
    /// How many of all lines contain the text.
    int count(std::string_view text);
    /// How many of all lines are more than one line when written out.
    int countBroken();
    std::string lastLines(int count);

private:
    std::mutex m_lock;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_missing;
    std::size_t m_searched = 0;
    bool m_echo = false;
    bool m_excusing = false;
};

} // namespace qen::drive
