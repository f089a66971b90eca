// Skills: learning one from its book, raising it with further books, and choosing the one for battle.
#include "server/frame/Feature.h"
#include "server/hero/Deeds.h"
#include "server/hero/Learning.h"
#include "server/hero/Stacks.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

namespace qen::server {
namespace {

// The upgrade screen shows these as the texts "skillUpdate_info_%d".
constexpr Rc NoSuchSkill{401};
constexpr Rc CannotLearn{403};
constexpr Rc HighestLevel{404};
constexpr Rc BookLacks{405};
constexpr Rc LevelTooLow{406};
constexpr Rc CoinsLack{407};
constexpr Rc DiamondsLack{408};

// Looked up under the code of the level to be reached, not of the one the hero has.
struct UpgradeOdds {
    static constexpr const char* File = "skill.csv";
    static constexpr const char* Key = "code";

    /// Of reaching that level without a rune or diamonds, in thousandths.
    int chance = 0;

    void read(const Row& row) { row.get("chance", chance); }
};

// The stack id only has to point at a book of this category; the book itself is then taken by type
// and code.
void spendOwnBook(Hero& hero, const SkillCate& category, Id stackId)
{
    require(found(findStack(hero, ItemType::SkillBook, stackId), BookLacks).code == category.skillBook, BookLacks);
    takeFromStack(hero, {ItemType::SkillBook, category.skillBook, 1}, BookLacks);
}

void spendUniversalBook(Hero& hero, const SkillCate& category, Id stackId)
{
    const Alimighty& book =
        hero.tables.m_alimightyMap[found(findStack(hero, ItemType::Almighty, stackId), BookLacks).code];
    // A universal book replaces the category's own only if it is meant for skill books and has the
    // same quality.
    require(book.itemType == ItemType::SkillBook && book.qlty == category.qlty, BookLacks);
    takeFromStack(hero, {ItemType::Almighty, book.code, 1}, BookLacks);
}

// One Sign2 is used if the hero has any; otherwise the diamond price of the level to be reached is
// due.
void payForLuck(Hero& hero, const Skill& next)
{
    if (balance(hero, ItemType::Sign2) > 0)
        spend(hero, ItemType::Sign2, 1, DiamondsLack);
    else
        spend(hero, ItemType::Cny, next.updateCny, DiamondsLack);
}

Json::Value unlock(Call& call)
{
    Hero& hero = call.hero;
    const SkillCate& category = found(call.tables.m_skillCateMap.find(call.params.number("categoryCode")), NoSuchSkill);
    require(category.belong == 0, NoSuchSkill);
    // One skill per category: a second book of a learnt category has to go through update.
    require(hero.level() >= category.levelLimit && !findSkillOfCategory(hero, category.code), CannotLearn);
    spendOwnBook(hero, category, call.params.id("skillBookId"));
    record(hero, Deeds::SkillRaised);
    return toJson(learnSkill(hero, category.initSkill));
}

Json::Value update(Call& call)
{
    Hero& hero = call.hero;
    LearntSkill& skill = found(findSkill(hero, call.params.id("id")), NoSuchSkill);
    // A level whose successor has no row in the table is the highest.
    const Skill& next = found(call.tables.m_skillMap.find(call.tables.m_skillMap[skill.code].nextSkill), HighestLevel);
    require(hero.level() >= next.userLevel, LevelTooLow);

    // Both functions take the same arguments, so the flag alone decides which kind of book is used
    // up.
    const auto spendBook = call.params.flag("almighty") ? spendUniversalBook : spendOwnBook;
    spendBook(hero, call.tables.m_skillCateMap[next.cate], call.params.id("skillBookId"));
    spend(hero, ItemType::Coins, next.updateCoins, CoinsLack);
    const bool lucky = call.params.flag("extra");
    if (lucky)
        payForLuck(hero, next);

    // Book and coins are gone by now, whatever the outcome. Paid luck skips the draw; otherwise a
    // chance of 300 succeeds about three times in ten.
    const bool success = lucky || call.random.chance(call.tables.own<UpgradeOdds>()[next.code].chance);
    if (success) {
        // The entry keeps its id and only moves on to the next code, so a skill chosen for battle
        // stays chosen. A failed attempt is a normal reply with success false, not an error.
        skill.code = next.code;
        record(hero, Deeds::SkillRaised);
    }
    return object({{"success", success}, {"skill", toJson(skill)}, {"player", playerJson(hero)}});
}

Json::Value change(Call& call)
{
    // The id is stored only once the skill is found among the hero's own.
    call.hero.state<Skills>().chosen = found(findSkill(call.hero, call.params.id("id")), NoSuchSkill).id;
    return playerJson(call.hero);
}

const Feature::Registration Registered({
    .name = "skills",
    .services = {{"skill.unlock", unlock}, {"skill.update", update}, {"skill.change", change}},
});

} // namespace
} // namespace qen::server
