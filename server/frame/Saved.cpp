/*
 * Carries the states of one owner between database and memory: load() supplies the JSON for a
 * state's first use, and saveStates() stores the sections that have changed since.
 */
#include "server/frame/Saved.h"

#include "server/frame/Database.h"

#include <stdexcept>

namespace qen::server {

Json::Value Saved::load(const std::string& name) const
{
    const auto text = m_database.loadState(m_owner, name);
    if (!text)
        return {};
    auto json = parseJson(*text);
    // Going on with defaults would overwrite whatever could still be rescued.
    if (!json)
        throw std::runtime_error("the saved state '" + name + "' is damaged");
    return std::move(*json);
}

bool Saved::saveStates()
{
    bool changed = false;
    for (auto& [name, section] : m_sections) {
        Json::Value json = section.write(section.value);
        // Compared with the state as written right after loading, so one that was merely looked
        // at, even with all defaults, is not stored.
        if (json == section.asLoaded)
            continue;
        m_database.saveState(m_owner, name, toJsonText(json));
        section.asLoaded = std::move(json);
        changed = true;
    }
    return changed;
}

} // namespace qen::server
