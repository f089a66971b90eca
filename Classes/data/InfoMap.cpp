/*
 * Fills a key-to-text table from the lines of a file and answers lookups from it. loadSet()
 * empties the table, trims the content and hands each line to addOne(); getInfo() only reads.
 */
#include "data/InfoMap.h"

#include "data/csv/Cells.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace qen {

void InfoMap::loadSet(std::string_view name, bool packaged)
{
    constexpr std::size_t ByteOrderMarkSize = 3;
    m_texts.clear();
    std::string content = Files::read(packaged ? Files::resourcePath(name) : Files::writablePath(name)).value_or("");

    // The format promises the mark, so its bytes go unseen; and only a line feed completes a line.
    content.erase(0, ByteOrderMarkSize);
    // Without any line feed rfind() gives npos, and npos + 1 is 0, so the whole content goes.
    content.erase(content.rfind('\n') + 1);
    std::erase(content, '\r');
    for (const std::string_view line : splitByChar(content, '\n'))
        addOne(line);
}

void InfoMap::addOne(std::string_view line)
{
    bool quoted = false;
    for (std::size_t position = 0; position < line.size(); ++position) {
        if (line[position] == '"') {
            quoted = !quoted;
        } else if (line[position] == ',' && !quoted) {
            // The first comma outside quotes splits, so "a,b,c" enters the text "b,c" under a. An
            // empty key is dropped.
            if (position > 0)
                m_texts[std::string(line.substr(0, position))] = line.substr(position + 1);
            return;
        }
    }
}

std::string InfoMap::getInfo(std::string_view key) const
{
    if (const auto found = m_texts.find(key); found != m_texts.end())
        return found->second;
    Log::missing("text", key);
    // Looked up directly, since getInfo() would call itself endlessly if this key were missing
    // too.
    const auto missText = m_texts.find("info_error");
    return formatText(missText == m_texts.end() ? "[%s] has not set" : missText->second, key);
}

} // namespace qen
