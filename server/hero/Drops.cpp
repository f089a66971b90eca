#include "server/hero/Drops.h"

#include "server/frame/Reply.h"
#include "server/hero/News.h"
#include "server/hero/Progress.h"
#include "server/hero/Rewards.h"

#include <array>

namespace qen::server {
namespace {

/// The grade that opens each of the first four chests. The fifth is the VIP's.
constexpr std::array ChestGrades = {1, 4, 6, 8};

enum ActivityKind { CoinGig = 1, MelodyGig = 2, BookGig = 3 };

/// Whole pieces of equipment and skill books are the rare finds.
int weightOf(const SubItem& item)
{
    return item.type == ItemType::Equipment || item.type == ItemType::SkillBook ? 1 : 3;
}

/// Per mille.
int vipBonus(Hero& hero, const PointBase& stage)
{
    const VipInfo& vip = hero.vipInfo();
    switch (stage.type == PointType::Activity ? hero.tables.m_mapActivityMap[stage.map].activityType : 0) {
    case CoinGig: return vip.coinsPointAddition;
    case MelodyGig: return vip.mgpPointAddition;
    case BookGig: return vip.skillbookPointAddition;
    default: return 0;
    }
}

/// The bonus adds to an amount, and is the chance of a second of anything else.
Json::Value open(Hero& hero, SubItem item, int bonus)
{
    if (isAmountOnly(item.type))
        item.amount += item.amount * bonus / 1000;
    else if (item.type == ItemType::Equipment)
        announce(hero, Headline::EquipmentFound, item.code);
    else if (bonus > 0 && hero.random.chance(bonus))
        item.amount *= 2;
    return grant(hero, item);
}

} // namespace

Json::Value grantDrops(Hero& hero, const PointBase& stage, int grade)
{
    Json::Value drops(Json::arrayValue);
    const std::vector<SubItem>& list = hero.tables.m_monsterMap[stage.monster].drops;
    if (list.empty())
        return drops;
    const int bonus = vipBonus(hero, stage);
    const auto roll = [&] { return hero.random.pick(list, weightOf); };

    // A first win fills the chests that its grade opens with the list in its order, so that the tutorials can count
    // on its first find. A chest never opens below the grade on its tag.
    const std::size_t certain = hasWon(hero, stage.code) ? 0 : list.size();
    for (std::size_t chest = 0; chest < ChestGrades.size() && grade >= ChestGrades[chest]; ++chest)
        drops.append(open(hero, chest < certain ? list[chest] : roll(), bonus));

    const VipInfo& vip = hero.vipInfo();
    if (vip.vipDrop != 0) {
        while (drops.size() < ChestGrades.size())
            drops.append(object());
        SubItem item = roll();
        if (vip.superVipDrop != 0 && item.type != ItemType::Equipment)
            item.amount *= 2;
        drops.append(open(hero, item, bonus));
    }
    return drops;
}

} // namespace qen::server
