/*
 * Decides which stages are open and which are won. An entry in the stages map means open, a grade
 * above 0 means won, and openEarnedStages adds entries by asking isEarned about each stage without
 * one.
 */
#include "server/hero/Progress.h"

#include <algorithm>

namespace qen::server {
namespace {

bool isWorldWon(Hero& hero, int worldIndex)
{
    // Worlds are matched by index, which a hard world shares with its normal twin; stages of other
    // kinds or worlds are passed over.
    return std::ranges::all_of(hero.tables.m_pointNormalMap, [&](const PointNormal& stage) {
        return stage.type != PointType::Normal || hero.tables.m_worldNormalMap[stage.world].index != worldIndex ||
               hasWon(hero, stage.code);
    });
}

} // namespace

void StageProgress::fields(Fields& field)
{
    field("grade", grade);
    field("bestOper", bestOper);
    field("bestTotal", bestTotal);
    field("sbp", sbp);
}

StageProgress* findProgress(Hero& hero, int stage)
{
    auto& stages = hero.state<Progress>().stages;
    const auto progress = stages.find(stage);
    return progress == stages.end() ? nullptr : &progress->second;
}

bool hasWon(Hero& hero, int stage)
{
    const StageProgress* progress = findProgress(hero, stage);
    return progress && progress->grade > 0;
}

int newestStage(Hero& hero)
{
    int newest = 0;
    // The map runs in ascending order of code, so this ends on the highest normal code, or on 0
    // when there is none.
    for (const auto& [code, progress] : hero.state<Progress>().stages) {
        if (hero.tables.m_pointNormalMap[code].type == PointType::Normal)
            newest = code;
    }
    return newest;
}

bool isEarned(Hero& hero, const PointNormal& stage)
{
    const auto& stages = hero.tables.m_pointNormalMap;
    const auto before = std::ranges::find(stages, stage.code, &PointNormal::next);
    if (before != stages.end())
        return hasWon(hero, before->code);
    // No stage leads here: a normal one is open from the start, any other waits for the normal
    // world of the same index.
    return stage.type == PointType::Normal || isWorldWon(hero, hero.tables.m_worldNormalMap[stage.world].index);
}

std::vector<const PointNormal*> openEarnedStages(Hero& hero)
{
    std::vector<const PointNormal*> opened;
    for (const PointNormal& stage : hero.tables.m_pointNormalMap) {
        if (!findProgress(hero, stage.code) && isEarned(hero, stage)) {
            // Enters with grade 0, so it cannot earn its successor within the same call.
            hero.state<Progress>().stages[stage.code] = {};
            opened.push_back(&stage);
        }
    }
    return opened;
}

} // namespace qen::server
