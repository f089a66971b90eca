/*
 * Works out for the skill screens which entry a category has, which book it takes next, and how a
 * skill reads in words. Entries are matched by category, taken from the code with Skill::cateOf,
 * because the code also carries the level. Of these functions replaceSkill alone writes to the
 * player's state. The two describe functions collect numbers with figuresOf and fill them into the
 * patterns of the table.
 */
#include "growth/skill/SkillRules.h"

#include "core/GameManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/io/Format.h"

#include <cstdlib>

namespace qen {
namespace {

/// Those figures of `level` that the texts of `skill` have placeholders for.
std::vector<int> figuresOf(const Skill& skill, const Skill& level)
{
    // The first argument decides which figures are listed and the second gives their values. Two
    // lists made with the same first argument thus have equal length and order, and describeEffect
    // can pair them by index.
    std::vector<int> figures;
    if (skill.hurtFixed >= 1)
        figures.push_back(level.hurtFixed);
    if (skill.hurtAddition >= 1)
        figures.push_back(level.hurtAddition);
    if (skill.buff != 0)
        figures.push_back(std::abs(tables().m_buffMap[level.buff].effect.value));
    return figures;
}

std::string filled(std::string_view pattern, const std::vector<int>& figures)
{
    return vformatText(pattern, std::vector<FormatArg>(figures.begin(), figures.end()));
}

} // namespace

JsonView skillOfCategory(int category)
{
    for (const JsonView skill : player().section("skills")) {
        if (Skill::cateOf(codeOf(skill)) == category)
            return skill;
    }
    return {};
}

void replaceSkill(JsonView skill)
{
    for (Json::Value& entry : player()["skills"]) {
        if (Skill::cateOf(codeOf(entry)) == Skill::cateOf(codeOf(skill)))
            entry = skill.value();
    }
}

Material bookFor(JsonView skill)
{
    const SkillCate& category = tables().m_skillCateMap[Skill::cateOf(codeOf(skill))];
    Material book = findStuff({ItemType::SkillBook, category.skillBook, 1});
    const JsonView universal = findUniversal(ItemType::SkillBook, category.qlty);
    // A universal book steps in when the own one is short and the skill is learnt. Otherwise the
    // material is returned even if short, and callers ask isShort.
    if (book.isShort() && idOf(skill) != 0 && !universal.isNull())
        return {universal.value(), universal["amount"].asInt()};
    return book;
}

bool canAdvance(JsonView skill)
{
    if (tables().m_skillMap[codeOf(skill)].nextSkill == 0)
        return false;
    // A bag may hold the book in more than one stack; the last of them tells.
    const SkillCate& category = tables().m_skillCateMap[Skill::cateOf(codeOf(skill))];
    JsonView books;
    for (const JsonView stack : player().section("skillBooks")) {
        if (codeOf(stack) == category.skillBook)
            books = stack;
    }
    if (!books.isNull() && books["amount"].asInt() != 0)
        return true;
    const JsonView universal = findUniversal(ItemType::SkillBook, category.qlty);
    // As in bookFor, a universal book does not serve to learn a skill.
    return idOf(skill) != 0 && !universal.isNull() && universal["amount"].asInt() != 0;
}

std::string describeSkill(const Skill& skill)
{
    std::vector<int> figures = figuresOf(skill, skill);
    // The trigger amount goes in front, so the first placeholder of desc receives it.
    figures.insert(figures.begin(), skill.triggerAmount);
    return filled(skill.desc, figures);
}

std::string describeEffect(const Skill& skill, const Skill* next)
{
    constexpr std::string_view Placeholder = "%d";
    constexpr std::string_view Increase = "[#9cff00](+%d)[#]";

    const std::vector<int> present = figuresOf(skill, skill);
    if (!next)
        return filled(skill.effectDesc, present);

    const std::vector<int> coming = figuresOf(skill, *next);
    std::string pattern = skill.effectDesc;
    std::vector<int> figures;
    std::size_t at = pattern.find(Placeholder);
    for (std::size_t index = 0; index < present.size() && at != std::string::npos; ++index) {
        pattern.insert(at + Placeholder.size(), Increase);
        figures.insert(figures.end(), {present[index], coming[index] - present[index]});
        // The search goes on behind the inserted text, or it would find the %d inside Increase.
        // With %d at offset 6, 120 now and 150 next, the figures become 120 and 30, shown as
        // 120(+30), and the search resumes at 6 + 2 + 17 = 25.
        at = pattern.find(Placeholder, at + Placeholder.size() + Increase.size());
    }
    return filled(pattern, figures);
}

} // namespace qen
