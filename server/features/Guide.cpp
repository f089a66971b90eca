// How far the hero has come in the two tutorials: the one that follows the stages and the one that follows levels.
#include "server/frame/Feature.h"
#include "server/hero/Progress.h"

#include <algorithm>

namespace qen::server {
namespace {

// A step is its chapter's number times 100 plus its place in the chapter.
constexpr int FirstStep = 101;
constexpr int StepsPerChapter = 100;
constexpr int ChapterEnd = 99;
/// A stage's chapter is its code without the first digit.
constexpr int StageChapters = 10'000'000;

struct Guide {
    static constexpr const char* Name = "guide";
    int point = FirstStep;
    int level = FirstStep;

    void fields(Fields& field)
    {
        field("point", point);
        field("level", level);
    }
};

Json::Value get(Call& call)
{
    const Guide& guide = call.hero.state<Guide>();
    return object({{"pointGuide", guide.point}, {"levelGuide", guide.level}});
}

/// Saves are sent silently and tried again, so an older one may arrive after a newer.
Json::Value set(Call& call)
{
    Guide& guide = call.hero.state<Guide>();
    if (call.params.has("point"))
        guide.point = std::max(guide.point, call.params.number("point"));
    if (call.params.has("level"))
        guide.level = std::max(guide.level, call.params.number("level"));
    return get(call);
}

void finishTutorials(Hero& hero)
{
    hero.state<Guide>() = {.point = newestStage(hero) % StageChapters * StepsPerChapter + ChapterEnd,
                           .level = hero.level() * StepsPerChapter + ChapterEnd};
}

const Feature::Registration Registered({
    .name = "guide",
    .services = {{"guide.get", get}, {"guide.set", set}},
    .veteran = finishTutorials,
});

} // namespace
} // namespace qen::server
