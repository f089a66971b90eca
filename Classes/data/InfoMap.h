// The table behind every text the player sees, and text(key, args...), the short way to it.
#pragma once

#include "engine/io/Format.h"
#include "engine/io/Singleton.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace qen {

class InfoMap : public Singleton<InfoMap> {
public:
    /// Replaces all texts with those of a packaged resource or of a file in the writable directory.
    void loadSet(std::string_view name, bool packaged);
    /// Enters one line, "key,text". The last line of a key wins.
    void addOne(std::string_view line);

    /// A key that the table lacks is logged, and answered with a text that names it.
    std::string getInfo(std::string_view key) const;
    bool has(std::string_view key) const { return m_texts.contains(key); }

private:
    std::map<std::string, std::string, std::less<>> m_texts;
};

/// The text of a key, as it stands.
inline std::string text(std::string_view key)
{
    return InfoMap::getInstance().getInfo(key);
}

/// The text of a key with its printf placeholders filled.
template <typename... Args>
std::string text(std::string_view key, const Args&... args)
{
    return formatText(text(key), args...);
}

} // namespace qen
