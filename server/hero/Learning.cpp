/*
 * Keeps one learnt skill for each category: learnSkill looks for the category's entry first and
 * adds one only when there is none.
 */
#include "server/hero/Learning.h"

#include "server/frame/Refusal.h"

#include <algorithm>

namespace qen::server {

void LearntSkill::fields(Fields& field)
{
    field("id", id);
    field("code", code);
}

void Skills::fields(Fields& field)
{
    field("all", all);
    field("chosen", chosen);
}

LearntSkill& learnSkill(Hero& hero, int code)
{
    const Skill& record = found(hero.tables.m_skillMap.find(code), ServerFault);
    LearntSkill* skill = findSkillOfCategory(hero, record.cate);
    if (!skill)
        skill = &hero.state<Skills>().all.emplace_back(LearntSkill{.id = hero.newId()});
    // Only the code changes on a known skill, so its id, and with it a choice made in `chosen`,
    // stays valid.
    skill->code = code;
    return *skill;
}

LearntSkill* findSkill(Hero& hero, Id id)
{
    return findById(hero.state<Skills>().all, id);
}

LearntSkill* findSkillOfCategory(Hero& hero, int category)
{
    for (LearntSkill& skill : hero.state<Skills>().all) {
        // Entries hold only a record code, so the category is looked up through it.
        if (hero.tables.m_skillMap[skill.code].cate == category)
            return &skill;
    }
    return nullptr;
}

LearntSkill* chosenSkill(Hero& hero)
{
    return findSkill(hero, hero.state<Skills>().chosen);
}

} // namespace qen::server
