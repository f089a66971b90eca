// What runs across the top of the main scene: a word from the stage crew, then the area's news.
#include "server/frame/Feature.h"
#include "server/hero/Gear.h"
#include "server/hero/Learning.h"
#include "server/hero/News.h"

#include <array>

namespace qen::server {
namespace {

// Answers with one list for the client to run through: a line chosen by the clock, then an entry
// for each story in the area's News. The type tells the two kinds apart, as stories carry codes
// and a nickname instead of finished text. The resident hook announces new stories about a
// resident's skill or equipment.
constexpr int PlainText = 1;
constexpr int PlayerNews = 2;

constexpr auto Words = std::to_array<const char*>({
    "Welcome to [#FFEA00]QEN[#]. Play it loud!",
    "Long combos hit [#9CFF00]harder[#]. Keep the beat going!",
    "A grade of [#FFEA00]S[#] lets you sweep a stage.",
    "Bring a [#38C7FF]friend[#] along and you both earn cheers.",
    "A new level fills your [#9CFF00]power[#] again.",
});

Json::Value info(Call& call)
{
    Json::Value entries(Json::arrayValue);
    // The line changes each minute and starts over after the last: in minute 7, five lines give
    // index 2.
    entries.append(object({{"type", PlainText}, {"content", Words.at(call.now / Minute % Words.size())}}));
    for (const Story& story : call.area.state<News>().stories) {
        entries.append(object({{"type", PlayerNews},
                               {"code", codeText(story.marquee)},
                               {"nick", story.nickname},
                               {"content", codeText(story.subject)}}));
    }
    return entries;
}

void makeNews(Hero& hero)
{
    // May be empty, in which case nothing must be picked from it. A hero with neither a chosen
    // skill nor worn equipment makes no news.
    const std::vector<const Piece*> worn = wornPieces(hero);
    const LearntSkill* skill = chosenSkill(hero);
    if (skill && hero.random.chance(300))
        announce(hero, Headline::SkillLearnt, skill->code);
    else if (!worn.empty())
        announce(hero, Headline::EquipmentFound, hero.random.pick(worn)->code);
}

const Feature::Registration Registered({
    .name = "marquee",
    .services = {{"marquee.info", info}},
    .resident = makeNews,
});

} // namespace
} // namespace qen::server
