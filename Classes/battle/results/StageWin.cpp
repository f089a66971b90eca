/*
 * Reports a won stage and writes the answer into the player's progress. report() builds the
 * request with apply() as its reply handler; apply() updates the player, grants the drops, counts
 * the play, and then adds the stages that the win opened. Normal and hard stages are entries in
 * lists, activities have groups of their own, and for a challenge the update of the played stage
 * is skipped.
 */
#include "battle/results/StageWin.h"

#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/LevelUp.h"
#include "core/Roles.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "data/combat/CombatSetup.h"
#include "hub/stages/FightEntryKind.h"

#include <algorithm>

namespace qen {
namespace {

// How far apart the codes of two stages in a row are at least, when the second opens a map or a world.
constexpr int NewMapStep = 2;
constexpr int NewWorldStep = 101;

const char* finishService(int mode)
{
    switch (mode) {
    case BattleMode::Activity: return "point.activity.finish";
    case BattleMode::Challenge: return "challenge.finish";
    default: return "point.finish";
    }
}

// Returns a reference into the player's own data, so what callers write through it changes the
// stored progress.
Json::Value& pointsGroup(std::string_view key, int code)
{
    return memberOf(memberOf(player()["points"], key), std::to_string(code));
}

/// The list that holds the progress of a normal or a hard stage.
Json::Value& listOf(const PointBase& stage)
{
    // A hard stage is filed under its world alone, a normal one under its world and then its map.
    return stage.type == PointType::Hard ? pointsGroup(PointsKey::Hard, stage.world)
                                         : pointsGroup(std::to_string(stage.world), stage.map);
}

void countPlay(Json::Value& entry)
{
    memberOf(entry, "playTimes") = JsonView(entry)["playTimes"].asInt() + 1;
}

void raiseGrade(Json::Value& entry, int grade)
{
    // A weaker replay does not lower the grade: with 3 stored and 2 earned it stays 3.
    memberOf(entry, "grade") = std::max(JsonView(entry)["grade"].asInt(), grade);
}

/// Answers false for a stage that the tables do not know.
bool addStage(JsonView progress)
{
    const PointBase* stage = tables().getPointByCode(codeOf(progress));
    if (!stage)
        return false;
    Json::Value& list = listOf(*stage);
    // An entry already in the list is kept as it is, with its play count and grade, and the answer
    // is still true.
    if (indexOfCode(list, stage->code) < 0)
        appendTo(list, progress.value());
    player().sort(list, &DataManager::pointSortRule);
    return true;
}

} // namespace

// The reply handler captures a copy of this StageWin, so the request does not depend on the
// sender's object still being there.
Request StageWin::report() const
{
    return Request(finishService(mode))
        .param("code", result.stageCode)
        .param("oper", result.score)
        .param("total", result.reward)
        .param("round", result.rounds)
        .param("loot", result.bonusGold)
        .param("friendId", result.friendId)
        .param("combo", result.maxCombo)
        .param("good", result.good)
        .param("cool", result.cool)
        .param("miss", result.miss)
        .param("perfect", result.perfect)
        .param("maxHurt", result.totalDamage)
        .param("allHurt", result.physicalDamage + result.magicDamage)
        .param("skillCount", result.skillCasts)
        .param("seed", result.seed)
        .param("phyHurt", result.physicalDamage)
        .param("magHurt", result.magicDamage)
        .param("monHurt", result.damageTaken)
        .apply([win = *this](JsonView data) { win.apply(data); });
}

void StageWin::apply(JsonView data) const
{
    // This comes before updatePlayer(), while the player's data is still that from before the win.
    if (data["update"].asBool())
        noteLevelUp(data["player"]["level"].asInt(), power);
    if (data.has("player"))
        updatePlayer(data);
    PublicUtility::dealWithAllRewards(data["drops"]);
    updatePointData(data);
    openNextStage(data["next"]);
    addStage(data["hard"]);
}

void StageWin::updatePointData(JsonView data) const
{
    const PointBase* stage = tables().getPointByCode(result.stageCode);
    if (!stage || mode == BattleMode::Challenge)
        return;
    const std::string code = std::to_string(stage->code);
    const int grade = data["totalGrade"].asInt();
    if (mode == BattleMode::Activity) {
        // An activity's plays are counted for its whole map, but the grade is kept for the single
        // stage.
        countPlay(pointsGroup(PointsKey::Activity, stage->map));
        raiseGrade(memberOf(player()["activityPoints"], code), grade);
        return;
    }

    Json::Value& list = listOf(*stage);
    const int index = indexOfCode(list, stage->code);
    // A stage that the list lacks is left alone here; adding entries is the work of addStage().
    if (index < 0)
        return;
    countPlay(list[index]);
    raiseGrade(list[index], grade);
    if (data["sbp"].asBool()) {
        memberOf(list[index], "sbp") = true;
        player().m_sbpGained = true;
        player().m_sbpPointCode = code;
    }
}

void StageWin::openNextStage(JsonView next) const
{
    if (!addStage(next))
        return;
    // A step of 1 only adds the stage, 2 to 100 also puts up MapLayer, and 101 or more marks a new
    // world and puts up WorldLayer.
    const int step = codeOf(next) - result.stageCode;
    if (step >= NewWorldStep)
        player().m_worldUnlocked = true;
    if (step >= NewMapStep) {
        player().m_sbpGained = false; // The list that would show it is left behind.
        hub().replaceLayer(step >= NewWorldStep ? "WorldLayer" : "MapLayer");
    }
    // The first character of the code is cut off before the lookup: 2315 asks for the first step
    // of 315.
    guide().setStepId(firstStepOf(toInt(codeTextOf(next).substr(1))), true);
}

} // namespace qen
