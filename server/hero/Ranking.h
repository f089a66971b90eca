// Ranking the heroes of an area by any score.
#pragma once

#include <json/value.h>

#include <functional>
#include <vector>

namespace qen::server {

class Area;
class Hero;

class Ranking {
public:
    /// Heroes whose score is 0 are not ranked. Of two with the same score the older hero comes first.
    Ranking(Area& area, const std::function<int(Hero&)>& scoreOf);

    /// From 1; -1 when the hero is not ranked.
    int rankOf(const Hero& hero) const;
    /// {"items": the first `rows` nameplates with "index" (the rank) and "score", "selfRank", "selfScore"}
    Json::Value toJson(const Hero& viewer, int rows) const;

private:
    struct Entry {
        Hero* hero;
        int score;
    };

    std::vector<Entry> m_entries;
};

} // namespace qen::server
