/*
 * Fills the records of shops, VIP levels, activities and tasks from table rows, and works out the
 * two figures that depend on the buyer. Each read() asks the row for its columns by name, and the
 * field's type settles how a cell is taken. ShopItem::limitFor searches the additions that
 * VipInfo::read has parsed, so both records must be filled before a limit is asked for.
 * Recharge::bonus likewise rests on columns already read.
 */
#include "data/records/ShopRecords.h"

#include "data/csv/Row.h"

namespace qen {

// Searches the level's additions for this goods code; the first match counts, and its amount is
// added to the base limit. With buyLimit 5 and an addition of 3 the result is 8, while goods
// without an entry keep 5.
int ShopItem::limitFor(const VipInfo& level) const
{
    // Level 0 gets the plain limit even if its row lists additions.
    for (const SubItem& addition : level.buyShopAddition)
        if (addition.code == code && level.level > 0)
            return buyLimit + addition.amount;
    return buyLimit;
}

void ShopItem::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("desc", desc);
    row.get("qlty", qlty);
    row.get("icon", icon);
    row.get("index", index);
    row.get("rewards", rewards);
    row.get("cny", cny);
    row.get("coins", coins);
    // unitPrice() multiplies by this and divides by 100, dropping the fraction: cny 99 at 85 costs
    // 84.
    row.get("discount", discount);
    row.get("buyLimit", buyLimit);
    row.get("limitType", limitType);
    row.get("batch", batch);
    row.get("vip", vip);
    row.get("memo", memo);
}

// The month card is settled first, so neither its discount column nor a first purchase gives it a
// bonus.
int Recharge::bonus(bool isFirstPurchase) const
{
    if (isMonthCard())
        return 0;
    // A first purchase of 300 diamonds adds 600 and so yields 900 in all; later ones add the flat
    // discount amount instead.
    return isFirstPurchase ? 2 * cny : discount;
}

void Recharge::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("desc", desc);
    row.get("icon", icon);
    row.get("cny", cny);
    row.get("rmb", rmb);
    row.get("index", index);
    // A number of diamonds here, not a percentage as in ShopItem.
    row.get("discount", discount);
    row.get("type", type);
}

void Lottery::read(const Row& row)
{
    row.get("code", code);
    row.get("index", index);
    row.get("type", type);
    row.get("expend", expend);
    row.get("acquire", acquire);
    row.get("mgp", mgp);
    row.get("discount", discount);
    row.get("rewardType", rewardType);
    row.get("freeCd", freeCd);
    row.get("firstFreeCd", firstFreeCd);
    row.get("desc", desc);
}

void Exchange::read(const Row& row)
{
    row.get("code", code);
    row.get("desc", desc);
    row.get("rewards", rewards);
    row.get("consume", consume);
    row.get("type", type);
    row.get("fixed", fixed);
    row.get("weight", weight);
    row.get("memo", memo);
}

void VipInfo::read(const Row& row)
{
    row.get("level", level);
    row.get("buyPower", buyPower);
    row.get("skip", skip);
    // Goes through parseVipItems instead of the typed get. limitFor() relies on finding the goods
    // code in code and the extra purchases in amount.
    buyShopAddition = parseVipItems(row.cell("buyShopAddition"));
    row.get("elitePoint", elitePoint);
    row.get("bossPoint", bossPoint);
    row.get("vipDrop", vipDrop);
    row.get("battleRevive", battleRevive);
    buyActivityPointAddition = parseVipItems(row.cell("buyActivityPointAddition"));
    row.get("rebirth", rebirth);
    row.get("dismantle", dismantle);
    row.get("battleCoins", battleCoins);
    row.get("battleDrop", battleDrop);
    row.get("coinsPointAddition", coinsPointAddition);
    row.get("mgpPointAddition", mgpPointAddition);
    row.get("skillbookPointAddition", skillbookPointAddition);
    row.get("superVipDrop", superVipDrop);
    row.get("gift", gift);
    row.get("giftOrigPrice", giftOrigPrice);
    row.get("giftNowPrice", giftNowPrice);
    row.get("desc", desc);
    row.get("cny", cny);
}

void Act_swap::read(const Row& row)
{
    row.get("code", code);
    row.get("index", index);
    row.get("type", type);
    row.get("buyLimit", buyLimit);
    row.get("limitType", limitType);
    row.get("source", source);
    row.get("rewards", rewards);
}

void Periodrank_reward::read(const Row& row)
{
    row.get("type", type);
    row.get("index", index);
    row.get("start", start);
    row.get("end", end);
    row.get("rewards", rewards);
    row.get("mail", mail);
}

void OpenMark::read(const Row& row)
{
    row.get("day", day);
    row.get("rewards", rewards);
}

void ActivityMark::read(const Row& row)
{
    row.get("day", day);
    row.get("name", name);
    row.get("desc", desc);
    row.get("rewards", rewards);
}

void ActivityActive::read(const Row& row)
{
    row.get("code", code);
    row.get("name", name);
    row.get("type", type);
    row.get("amount", amount);
    row.get("rewards", rewards);
}

void PeriodActivity::read(const Row& row)
{
    row.get("code", code);
    row.get("desc", desc);
    row.get("type", type);
    row.get("steps", steps);
    row.get("rewards", rewards);
}

void Task::read(const Row& row)
{
    row.get("code", code);
    row.get("desc", desc);
    row.get("rewardDesc", rewardDesc);
    row.get("type", type);
    row.get("cate", cate);
    row.get("pre", pre);
    row.get("steps", steps);
    row.get("rewards", rewards);
    row.get("enable", enable);
}

void Marquee::read(const Row& row)
{
    row.get("code", code);
    row.get("trigger", trigger);
    row.get("param", param);
    row.get("desc", desc);
}

} // namespace qen
