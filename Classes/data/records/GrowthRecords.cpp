/*
 * Fills the records of skills, talents and soul stones from table rows. A read method takes one
 * Row and passes it column names together with the fields that receive the values. The names are
 * plain strings, so the compiler does not notice when a column and its name here drift apart.
 * Links between records, such as nextSkill or initTalent, are stored as codes and not followed
 * here, so these methods do not depend on the order in which tables are read.
 */
#include "data/records/GrowthRecords.h"

#include "data/csv/Row.h"

namespace qen {

// The cate and level columns repeat what cateOf and levelOf derive from the code: 12003 belongs to
// category 12000 at level 3. Table edits must keep all three in step.
void Skill::read(const Row& row)
{
    row.get("code", code);
    row.get("cate", cate);
    row.get("level", level);
    row.get("desc", desc);
    row.get("effectDesc", effectDesc);
    row.get("buff", buff);
    row.get("triggerAmount", triggerAmount);
    row.get("hitSubs", hitSubs);
    row.get("hurtType", hurtType);
    row.get("hurtFixed", hurtFixed);
    row.get("hurtAddition", hurtAddition);
    row.get("preAnimId", preAnimId);
    row.get("preAnimName", preAnimName);
    row.get("animId", animId);
    row.get("animName", animName);
    row.get("hitAnimId", hitAnimId);
    row.get("hitAnimName", hitAnimName);
    row.get("nextSkill", nextSkill);
    row.get("userLevel", userLevel);
    row.get("updateCoins", updateCoins);
    row.get("updateCny", updateCny);
}

void SkillCate::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("qlty", qlty);
    row.get("triggerType", triggerType);
    row.get("skillBook", skillBook);
    row.get("icon", icon);
    row.get("levelLimit", levelLimit);
    row.get("initSkill", initSkill);
    row.get("belong", belong);
}

void SkillBook::read(const Row& row)
{
    // Fills the columns shared by all items, including the code; without it they would keep their
    // defaults.
    ItemBase::read(row);
    row.get("sellDesc", sellDesc);
    row.get("sourceFragment", sourceFragment);
    row.get("skill", skill);
    row.get("sourceDesc", sourceDesc);
    row.get("whitePowder", whitePowder);
    row.get("goldenPowder", goldenPowder);
    row.get("maxGoldenPowder", maxGoldenPowder);
    row.getCodes("sourcePoints", sourcePoints);
}

void Talent::read(const Row& row)
{
    row.get("code", code);
    row.get("cate", cate);
    row.get("qlty", qlty);
    row.get("icon", icon);
    row.get("level", level);
    row.get("index", index);
    row.get("userLevel", userLevel);
    row.get("effectParam", effectParam);
    row.get("updateSbp", updateSbp);
    row.get("nextTalent", nextTalent);
    row.get("nextUpdate", nextUpdate);
    row.get("last", last);
    row.get("pile", pile);
    row.get("updatePrice", updatePrice);
    row.get("updateCny", updateCny);
    row.get("max", max);
}

void TalentCate::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("page", page);
    row.get("desc", desc);
    row.get("detailDesc", detailDesc);
    row.get("index", index);
    row.get("initTalent", initTalent);
    row.get("effectType", effectType);
}

void SoulStone::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("desc", desc);
    row.get("qlty", qlty);
    row.get("baseExp", baseExp);
    row.get("icon", icon);
    row.get("effectType", effectType);
}

void SoulStone_hunt::read(const Row& row)
{
    row.get("pos", pos);
    row.get("coins", coins);
}

void SoulStone_update::read(const Row& row)
{
    row.get("code", code);
    row.get("level", level);
    // A running total, not a step: if level 3 starts at 500 and level 4 at 900, the step between
    // them takes 400.
    row.get("exp", exp);
    row.get("effectValue", effectValue);
}

} // namespace qen
