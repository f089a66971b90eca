/*
 * Prepares the player and level state for a fight from three sources: the reply's data, the
 * configuration tables and the player's stored attributes. DataManager::setLevelInfo4Combat() is
 * the entry; it fills m_levelInfo with the stage and its monster, then m_playerInfo. Fighting
 * values such as attack, damage and buffs come from the reply, while names, icons, animations and
 * triggers come from the tables. Both structures are reused from fight to fight, so whatever a
 * helper does not overwrite remains from the fight before.
 */
#include "data/combat/CombatSetup.h"

#include "data/Items.h"
#include "data/StaticData.h"
#include "data/player/DataManager.h"

namespace qen {
namespace {

// The tables write "0" where there is no animation; the fight gets an empty text instead.
std::string animationOrNone(const std::string& name)
{
    return name == "0" ? "" : name;
}

void setAttributes(Character& fighter, JsonView attributes)
{
    // Base and current value start equal, so that changes during the fight can be measured against
    // the base.
    fighter.baseAtk = fighter.atk = attributes["atk"].asInt();
    fighter.baseDef = fighter.def = attributes["def"].asInt();
    fighter.baseHp = fighter.hp = attributes["hp"].asInt();
    fighter.baseMatk = fighter.matk = attributes["matk"].asInt();
    fighter.baseMdef = fighter.mdef = attributes["mdef"].asInt();
}

/// The keys are effect types.
void setEffect(PlayerInfo& player, JsonView effect)
{
    player.effect17 = effect["17"].asInt();
    player.coolToPerfectCount = effect["31"].asInt();
    player.goodToPerfectCount = effect["33"].asInt();
    player.missToPerfectCount = effect["29"].asInt();
    player.startCombo = effect["22"].asInt();
    player.energyCut0 = effect["23"].asInt();
    player.energyCut1 = effect["25"].asInt();
    player.energyCut2 = effect["27"].asInt();
    player.comboKeptAfterMiss = effect["36"].asInt();
    player.coolToPerfectChance = effect["32"].asInt();
    player.goodToPerfectChance = effect["33"].asInt(); // The same type as the count: servers rely on it.
    player.missToPerfectChance = effect["30"].asInt();
    player.tapCritChance = effect["37"].asInt();
    player.holdCritChance = effect["38"].asInt();
    player.damageBonus = effect["19"].asInt();
    player.damageReduction = effect["21"].asInt();
}

void setRem(RemInfo& rem, JsonView attack, int skillCode)
{
    // An unknown code reads a blank record: the animations are then empty, but the damage values
    // of the reply still apply.
    const Skill& record = tables().m_skillMap[skillCode];
    rem.code = skillCode;
    rem.animId = animationOrNone(record.animId);
    rem.animName = animationOrNone(record.animName);
    rem.hitAnimId = animationOrNone(record.hitAnimId);
    rem.hitAnimName = animationOrNone(record.hitAnimName);
    rem.hitSubs = attack["hitSubs"].asInt();
    rem.hurtType = attack["hurtType"].asInt();
    rem.hurtFixed = attack["hurtFixed"].asInt();
    rem.hurtAddition = attack["hurtAddition"].asInt();
}

void setBuff(BuffInfo& buff, JsonView value)
{
    buff.type = value["type"].asInt();
    buff.param = value["param"].asInt();
    buff.target = value["target"].asInt();
}

void setSkill(SkillInfo& skill, JsonView value, int skillCode)
{
    // giveSkill() has checked that this record exists. The category is not checked; a missing one
    // gives empty texts and zeros.
    const Skill& record = tables().m_skillMap[skillCode];
    const SkillCate& cate = tables().m_skillCateMap[record.cate];
    setRem(skill.rem, value, skillCode);
    skill.triggerType = cate.triggerType;
    skill.triggerAmount = record.triggerAmount;
    skill.icon = cate.icon;
    skill.name = cate.name;
    skill.qlty = cate.qlty;
    skill.preAnimId = animationOrNone(record.preAnimId);
    skill.preAnimName = animationOrNone(record.preAnimName);
    // The buffs are appended below, so without this those of the previous fight would pile up.
    skill.buffs.clear();
    for (const JsonView buff : value["buffs"])
        setBuff(skill.buffs.emplace_back(), buff);
}

/// A skill that the tables do not know is left out of the fight.
void giveSkill(Character& fighter, JsonView value, int skillCode)
{
    // Without a skill, fighter.skill is left as it was, so hasSkill must be checked before it is
    // read.
    fighter.hasSkill = !value.isNull() && tables().m_skillMap.contains(skillCode);
    if (fighter.hasSkill)
        setSkill(fighter.skill, value, skillCode);
}

void setRoundSkill(RoundSkill& roundSkill, int code)
{
    const RoundSkill* record = tables().m_roundSkillMap.find(code);
    if (code == 0 || !record) {
        // Only the round is reset, and 0 stands for no round skill; the other fields may still
        // hold those of an earlier monster.
        roundSkill.triggerRound = 0;
        return;
    }
    roundSkill.triggerType = record->triggerType;
    roundSkill.triggerRound = record->triggerRound;
    roundSkill.effectType = record->effectType;
    roundSkill.effectValue = record->effectValue;
    roundSkill.removeType = record->removeType;
    roundSkill.removeValue = record->removeValue;
}

void setMonster(MonsterInfo& monster, const Monster& record, JsonView data)
{
    setAttributes(monster, data["monster"]);
    monster.name = record.name;
    monster.qlty = record.qlty;
    monster.lootCoins = record.lootCoins;
    monster.type = record.type;
    monster.figure = record.figure;
    setRoundSkill(monster.roundSkill, record.roundSkill);
    // The normal attack is also a row of the skill table, but goes through setRem() directly:
    // unlike a skill, it is not left out when its code is unknown.
    setRem(monster.rem, data["monsterFight"], record.atkFight);
    giveSkill(monster, data["monsterSkill"], record.skill);
}

void setStage(LevelInfo& level, const PointBase& stage)
{
    level.levelCode = std::to_string(stage.code);
    level.loadingImg = stage.loadingImg;
    level.backgroundImg = stage.backgroundImg;
    level.songId = stage.songId;
    level.songKeyId = stage.songKeyId;
    level.totalScore = stage.totalScore;
    level.type = stage.type;
    level.power = stage.power;
}

} // namespace

void DataManager::setLevelInfo4Combat(const PointBase* stage, JsonView data, int grade, std::uint64_t targetId)
{
    // Nothing has been written yet, so a missing stage or reply leaves the previous state whole.
    if (!stage || data.isNull())
        return;

    setStage(m_levelInfo, *stage);
    // A monster that the table lacks reads as a blank record, while its attributes still come from
    // the reply.
    setMonster(m_levelInfo.monster, tables().m_monsterMap[stage->monster], data);
    m_levelInfo.seed = data["seed"].asString();
    m_levelInfo.grade = grade;
    m_levelInfo.targetId = targetId;

    setAttributes(m_playerInfo, data["player"]);
    setEffect(m_playerInfo, data["effect"]);
    m_playerInfo.name = attribute("nickname").asString();
    m_playerInfo.sex = attribute("sex").asInt();
    // Reset by hand, since none of the helpers touches it and it would carry over from the last
    // fight.
    m_playerInfo.invulnerable = false;
    // The "skill" attribute is the id of an owned skill, not its code. With the value 900 and an
    // entry of id 900 and code 12 in "skills", the tables are asked for 12.
    giveSkill(m_playerInfo, data["skill"], codeOf(findById("skills", attribute("skill").asUInt64())));
}

} // namespace qen
