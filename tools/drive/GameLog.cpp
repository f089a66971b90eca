/*
 * Hooks a sink into the program-wide Log for as long as the object lives and stores each line it
 * receives. The other methods print, search or count the stored lines under the mutex that the
 * sink takes too. Lines are added but not removed, so the search position stays valid.
 */
#include "tools/drive/GameLog.h"

#include "engine/io/Log.h"
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::drive {

GameLog::GameLog()
{
    Log::setSink([this](Log::Level level, std::string_view line) {
        const std::scoped_lock lock(m_lock);
        m_lines.emplace_back(line);
        // An asset that is logged as missing many times is listed once.
        if (level == Log::Level::MissingAsset && std::ranges::count(m_missing, line) == 0)
            m_missing.emplace_back(line);
        if (m_echo || level == Log::Level::Warning)
            fmt::print(stderr, "{}\n", line);
    });
}

GameLog::~GameLog()
{
    // The sink holds `this`, so it has to go before the members do.
    Log::setSink({});
}

void GameLog::echo()
{
    const std::scoped_lock lock(m_lock);
    m_echo = true;
    for (const std::string& line : m_lines)
        fmt::print(stderr, "{}\n", line);
}

void GameLog::failOnMissingAssets()
{
    const std::scoped_lock lock(m_lock);
    // The list is not emptied, so later calls throw again unless missing assets are excused.
    if (!m_missing.empty() && !m_excusing)
        throw Failure(fmt::format("{}", fmt::join(m_missing, "\n    ")));
}

bool GameLog::findNext(std::string_view text)
{
    const std::scoped_lock lock(m_lock);
    for (std::size_t line = m_searched; line < m_lines.size(); ++line)
        if (m_lines[line].find(text) != std::string::npos) {
            // A hit is used up, while a miss leaves the position alone, so the same text can be
            // asked for again later.
            m_searched = line + 1;
            return true;
        }
    return false;
}

int GameLog::count(std::string_view text)
{
    const std::scoped_lock lock(m_lock);
    const auto containsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(m_lines, containsText));
}

int GameLog::countBroken()
{
    const std::scoped_lock lock(m_lock);
    const auto isBroken = [](const std::string& line) { return line.find_first_of("\n\r") != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(m_lines, isBroken));
}

std::string GameLog::lastLines(int count)
{
    const std::scoped_lock lock(m_lock);
    // Asked for 15 lines when 4 are stored, it gives all 4.
    const auto first = m_lines.end() - std::min<std::ptrdiff_t>(count, std::ssize(m_lines));
    return fmt::format("{}\n", fmt::join(first, m_lines.end(), "\n"));
}

} // namespace qen::drive
