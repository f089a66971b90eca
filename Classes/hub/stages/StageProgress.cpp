/*
 * Turns a stage's place in the player's "points" section into its code, table record, progress and
 * tries for the day. Each is looked up anew on every call, in the player's state and the tables.
 * Activity maps are laid out differently: their entry holds the list of stage codes and the
 * counters that the stages share, while a stage's own progress lies in "activityPoints" under its
 * code.
 */
#include "hub/stages/StageProgress.h"

#include "core/GameManager.h"
#include "data/Items.h"
#include "data/StaticData.h"

namespace qen {
namespace {

JsonView mapOf(const std::string& key, const std::string& map)
{
    return player().section("points")[key][map];
}

const VipInfo& vipInfo()
{
    return tables().m_vipInfoMap[player().attribute("vip").asInt()];
}

Tries countedIn(JsonView counters, int limit)
{
    return {.limit = limit, .used = counters["playTimes"].asInt(), .bought = counters["buyTimes"].asInt()};
}

} // namespace

Tries Tries::ofActivity(const std::string& map)
{
    Tries tries = countedIn(mapOf(PointsKey::Activity, map), tables().m_mapActivityMap[toInt(map)].playLimit);
    tries.ofActivityMap = true;
    const auto& additions = vipInfo().buyActivityPointAddition;
    // A map missing from the VIP level's additions leaves `buyable` empty, which means not for
    // sale rather than sold out.
    if (const auto addition = std::ranges::find(additions, toInt(map), &SubItem::code); addition != additions.end())
        tries.buyable = addition->amount;
    return tries;
}

int StagePlace::code() const
{
    // For an activity stage progress() calls code(), for others code() calls progress(), so both
    // must branch on the same test or they would call each other endlessly.
    return isActivity() ? mapOf(key, map)["points"][index].asInt() : toInt(progress()["code"].asString());
}

const PointBase* StagePlace::record() const
{
    return tables().getPointByCode(code());
}

JsonView StagePlace::progress() const
{
    return isActivity() ? player().section("activityPoints")[std::to_string(code())] : mapOf(key, map)[index];
}

Tries StagePlace::tries() const
{
    if (isActivity())
        return Tries::ofActivity(map);
    const PointNormal& stage = tables().m_pointNormalMap[code()];
    Tries tries = countedIn(progress(), stage.playLimit);
    const int quality = tables().m_monsterMap[stage.monster].qlty;
    if (quality == MonsterQuality::Elite)
        tries.buyable = vipInfo().elitePoint;
    else if (quality == MonsterQuality::Boss)
        tries.buyable = vipInfo().bossPoint;
    return tries;
}

Json::Value* StagePlace::editCounters() const
{
    // Looks through the read-only view first, because operator[] on a Json::Value creates what it
    // does not find.
    if (!(isActivity() ? mapOf(key, map) : progress()).isObject())
        return nullptr;
    Json::Value& entry = player()["points"][key][map];
    return isActivity() ? &entry : &entry[index];
}

void StagePlace::follow(int stageCode)
{
    if (const int found = indexOfCode(mapOf(key, map), stageCode); found >= 0)
        index = found;
}

FightEntryKind kindOfKey(const std::string& key)
{
    if (key == PointsKey::Activity)
        return FightEntryKind::Activity;
    return key == PointsKey::Hard ? FightEntryKind::Hard : FightEntryKind::Normal;
}

int countStars(JsonView stages)
{
    int stars = 0;
    for (const JsonView stage : stages)
        stars += stage["sbp"].asBool() ? 1 : 0;
    return stars;
}

int countStarsOfKey(const std::string& key)
{
    int stars = 0;
    for (const std::string& map : player().section("points")[key].keys())
        stars += countStars(mapOf(key, map));
    return stars;
}

} // namespace qen
