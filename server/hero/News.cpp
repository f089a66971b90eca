/*
 * Picks the Marquee records that a find satisfies and puts a story for each at the front of a list
 * shared by the area.
 */
#include "server/hero/News.h"

#include "server/frame/Area.h"

namespace qen::server {
namespace {

constexpr std::size_t StoriesKept = 4;

} // namespace

void Story::fields(Fields& field)
{
    field("marquee", marquee);
    field("nickname", nickname);
    field("subject", subject);
}

void announce(Hero& hero, Headline headline, int code)
{
    const Tables& tables = hero.tables;
    // The headline decides which table `code` belongs to.
    const int quality = headline == Headline::SkillLearnt ? tables.m_skillCateMap[tables.m_skillMap[code].cate].qlty
                                                          : tables.m_equipmentMap[code].qlty;
    for (const Marquee& marquee : tables.m_marqueeMap) {
        if (Headline{marquee.trigger} != headline || quality < marquee.param)
            continue;
        auto& stories = hero.area.state<News>().stories;
        stories.push_front({marquee.code, hero.identity().nickname, code});
        // One out for each one in, so the list does not grow past four.
        if (stories.size() > StoriesKept)
            stories.pop_back();
    }
}

} // namespace qen::server
