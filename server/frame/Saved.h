// What heroes and areas have in common: state that features declare for themselves and that outlives the request.
//
//     struct FreeDraws {
//         static constexpr const char* Name = "freeDraws";
//         std::map<int, Time> nextAt;
//         void fields(Fields& field) { field("nextAt", nextAt); }
//     };
//     hero.state<FreeDraws>().nextAt[code] = call.now + Day;
//
// A state is read when it is first asked for and written back, if it changed, when the request succeeds.
// References to it hold for the whole request.
#pragma once

#include "server/frame/Fields.h"

#include <any>
#include <map>
#include <string>

namespace qen::server {

class Database;

class Saved {
public:
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

    template <typename State>
    State& state()
    {
        Section& section = m_sections[State::Name];
        if (!section.value.has_value()) {
            Fields::read(load(State::Name), section.value.emplace<State>());
            section.write = [](std::any& value) { return Fields::write(std::any_cast<State&>(value)); };
            section.asLoaded = section.write(section.value);
        }
        return std::any_cast<State&>(section.value);
    }

    /// A state that starts afresh whenever `period` (a day, a week, any number) is not the one it was kept for.
    template <typename State>
    State& stateOf(std::int64_t period)
    {
        auto& kept = state<Periodic<State>>();
        if (kept.period != period)
            kept = {period, State{}};
        return kept.value;
    }

protected:
    Saved(Database& database, int owner) : m_database(database), m_owner(owner) {}
    ~Saved() = default;

    /// True when anything had changed.
    bool saveStates();

private:
    template <typename State>
    struct Periodic {
        static constexpr const char* Name = State::Name;
        std::int64_t period = 0;
        State value;

        void fields(Fields& field)
        {
            field("period", period);
            field("value", value);
        }
    };

    struct Section {
        std::any value;
        Json::Value (*write)(std::any&) = nullptr;
        Json::Value asLoaded;
    };

    Json::Value load(const std::string& name) const;

    Database& m_database;
    int m_owner;
    std::map<std::string, Section> m_sections;
};

} // namespace qen::server
