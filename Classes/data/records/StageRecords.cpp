/*
 * Fills the records of stages, worlds, monsters and battles from table rows. The three kinds of
 * stage share one helper for their common columns, then add their own and settle PointBase::type,
 * which tells them apart afterwards. Fields that a read() does not set keep the header's defaults.
 * Round skills turn their round and effect numbers into bit masks on the way in, so that testing
 * for a round takes a single AND.
 */
#include "data/records/StageRecords.h"

#include "data/csv/Row.h"
#include "engine/io/Format.h"

namespace qen {
namespace {

// Writes through the PointBase part, so a column belongs here only if all three stage tables have
// it.
void readCommonColumns(const Row& row, PointBase& stage)
{
    row.get("code", stage.code);
    row.get("name", stage.name);
    row.get("map", stage.map);
    row.get("monster", stage.monster);
    row.get("rewardTips", stage.rewardTips);
    row.get("songId", stage.songId);
    row.get("songKeyId", stage.songKeyId);
    row.get("backgroundImg", stage.backgroundImg);
    row.get("loadingImg", stage.loadingImg);
    row.get("totalScore", stage.totalScore);
}

} // namespace

void PointNormal::read(const Row& row)
{
    readCommonColumns(row, *this);
    row.get("world", world);
    row.get("next", next);
    row.get("index", index);
    row.get("power", power);
    // Comes from the row, since this table holds both normal and hard stages.
    row.get("type", type);
    row.get("levelLimit", levelLimit);
    row.get("playLimit", playLimit);
}

void PointActivity::read(const Row& row)
{
    readCommonColumns(row, *this);
    type = PointType::Activity;
    row.get("power", power);
    // The table's index is the activity's kind, so it goes to activityIndex, and PointBase::index
    // stays at -1.
    row.get("index", activityIndex);
}

void PointChallenge::read(const Row& row)
{
    readCommonColumns(row, *this);
    type = PointType::Challenge;
    index = 0;
    // Has a meaning of its own in this table and must not overwrite the PointType set above.
    row.get("type", challengeType);
    row.get("coinsPoint", coinsPoint);
}

void WorldNormal::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("type", type);
    row.get("index", index);
    row.get("userLevel", userLevel);
    row.get("maxSbp", maxSbp);
    row.get("backgroudImg", backgroudImg);
}

void MapNormal::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("type", type);
    row.get("world", world);
    row.get("index", index);
    row.get("maxSbp", maxSbp);
}

void MapActivity::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("durDesc", durDesc);
    row.get("activityType", activityType);
    row.get("levelLimit", levelLimit);
    row.get("playLimit", playLimit);
    row.get("index", index);
}

void PointDesc::read(const Row& row)
{
    row.get("positon", positon);
    row.get("desc", desc);
    row.get("rewards", rewards);
}

void Monster::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("detail", detail);
    row.get("fc", fc);
    row.get("type", type);
    row.get("level", level);
    row.get("exp", exp);
    row.get("coins", coins);
    row.get("lootCoins", lootCoins);
    row.get("atk", atk);
    row.get("matk", matk);
    row.get("def", def);
    row.get("mdef", mdef);
    row.get("hp", hp);
    row.get("atkFight", atkFight);
    row.get("skill", skill);
    row.get("roundSkill", roundSkill);
    row.get("icon", icon);
    row.get("qlty", qlty);
    row.get("figure", figure);
    row.get("drops", drops);
}

void RoundSkill::read(const Row& row)
{
    row.get("code", code);
    row.get("sysName", sysName);
    row.get("icon", icon);
    row.get("desc", desc);
    row.get("triggerType", triggerType);
    // Each round sets one bit: rounds 1 and 3 give 1 | 4 = 5, and triggersIn(3) then tests 5 & 4.
    // Numbers outside 1 to 32 add no bit. The bits join those already there, so the record has to
    // start with a mask of 0.
    for (const int round : parseIntList(row.cell("triggerRound")))
        triggerRound |= bitOf(round);
    // A single type, kept as its bit: type 3 becomes 4, so compare the field with bitOf() and not
    // with the number.
    effectType = bitOf(row.number("effectType"));
    row.get("effectValue", effectValue);
    // The column holds the enumerators' numbers, so renumbering RemoveType would change what the
    // rows mean.
    removeType = RemoveType{row.number("removeType")};
    row.get("removeValue", removeValue);
}

void Buff::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("desc", desc);
    row.get("effects", effect);
    row.get("holdout", holdout);
}

std::string EffectDesc::format(std::string_view pattern, int value) const
{
    // Two calls, because one call with a conditional argument would turn the integer into a double
    // as well. Dividing by 10.0 keeps the tenth: 125 is passed as 12.5, not 12.
    return isInTenths() ? formatText(pattern, value / 10.0) : formatText(pattern, value);
}

void EffectDesc::read(const Row& row)
{
    row.get("type", type);
    row.get("desc", desc);
    row.get("typeDesc", typeDesc);
    row.get("typeName", typeName);
    row.get("descColor", descColor);
    row.get("dataType", dataType);
    row.get("usingType", usingType);
}

void BattleDrop::read(const Row& row)
{
    row.get("plies", plies);
    row.get("coins", coins);
    row.get("dropsNum", dropsNum);
}

void ChallengeReward::read(const Row& row)
{
    row.get("index", index);
    row.get("start", start);
    row.get("end", end);
    row.get("rewards", rewards);
}

void PlayerBase::read(const Row& row)
{
    row.get("level", level);
    row.get("exp", exp);
    row.get("friendLimit", friendLimit);
    row.get("powerLimit", powerLimit);
}

} // namespace qen
