/*
 * Scores the heroes of an area once, in the constructor, and answers from that sorted list: a rank
 * is a position in it plus one. The entries point at the area's own heroes, so a ranking must not
 * outlive them, and a score that changes later does not show.
 */
#include "server/hero/Ranking.h"

#include "server/frame/Area.h"
#include "server/frame/Reply.h"
#include "server/hero/Views.h"

#include <algorithm>

namespace qen::server {

Ranking::Ranking(Area& area, const std::function<int(Hero&)>& scoreOf)
{
    for (Hero& hero : area.heroes()) {
        if (const int score = scoreOf(hero); score > 0)
            m_entries.push_back({&hero, score});
    }
    // Stable, so scores of 5, 9 and 5 get the ranks 2, 1 and 3.
    std::ranges::stable_sort(m_entries, std::greater{}, &Entry::score);
}

int Ranking::rankOf(const Hero& hero) const
{
    const auto entry = std::ranges::find(m_entries, &hero, &Entry::hero);
    return entry == m_entries.end() ? -1 : static_cast<int>(entry - m_entries.begin()) + 1;
}

Json::Value Ranking::toJson(const Hero& viewer, int rows) const
{
    Json::Value items(Json::arrayValue);
    for (int index = 0; index < rows && index < std::ssize(m_entries); ++index) {
        Json::Value& row = items.append(nameplateJson(*m_entries[index].hero));
        row["index"] = index + 1;
        row["score"] = m_entries[index].score;
    }
    const int rank = rankOf(viewer);
    // The viewer's own rank and score are given even when they lie beyond `rows`.
    return object({{"items", items}, {"selfRank", rank}, {"selfScore", rank > 0 ? m_entries[rank - 1].score : 0}});
}

} // namespace qen::server
