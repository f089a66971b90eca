// The prop shop and the VIP shop: goods for diamonds, some of them limited by the day or for good.
#include "server/frame/Feature.h"
#include "server/hero/Deeds.h"
#include "server/hero/Rewards.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

namespace qen::server {
namespace {

// Lists the shop goods and sells them for diamonds, singly or several at once. Listing and buying
// use the same counter and the same limit check, so they agree on what is left. A purchase passes
// its checks first, then pays, counts and hands out the goods.
constexpr Rc DiamondsLack{906};
constexpr Rc LimitReached{907};
constexpr Rc VipTooLow{911};

int& timesBought(Hero& hero, const ShopItem& goods)
{
    const std::string name = "shop." + std::to_string(goods.code);
    return goods.limitType == ShopItem::ForLife ? hero.lifetime(name) : hero.daily(name);
}

bool mayBuy(Hero& hero, const ShopItem& goods, int amount)
{
    // A limit of 0 means none. With a limit of 5 and 3 bought, an amount of 2 still passes and 3
    // does not.
    return goods.buyLimit == 0 || timesBought(hero, goods) + amount <= goods.limitFor(hero.vipInfo());
}

Json::Value info(Call& call)
{
    Json::Value offers(Json::arrayValue);
    for (const ShopItem& goods : call.tables.m_shopItemMap) {
        // Goods used up for life drop off the list, while those with a daily limit stay on it.
        if (goods.limitType != ShopItem::ForLife || mayBuy(call.hero, goods, 1))
            offers.append(object({{"code", codeText(goods.code)}, {"buyTimes", timesBought(call.hero, goods)}}));
    }
    return offers;
}

Json::Value buy(Call& call)
{
    Hero& hero = call.hero;
    const ShopItem& goods = found(call.tables.m_shopItemMap.find(call.params.number("code")));
    const int amount = call.params.has("amount") ? call.params.amount("amount") : 1;
    require(amount == 1 || goods.batch != 0, BadRequest);
    require(hero.identity().vip >= goods.vip, VipTooLow);
    require(mayBuy(hero, goods, amount), LimitReached);

    // Widened before multiplying, so that a large amount cannot overflow an int.
    spend(hero, ItemType::Cny, std::int64_t{goods.unitPrice()} * amount, DiamondsLack);
    timesBought(hero, goods) += amount;
    record(hero, Deeds::GoodsBought, amount);

    // Multiplied in a copy, since the table row serves every purchase.
    std::vector<SubItem> items = goods.rewards;
    for (SubItem& item : items)
        item.amount *= amount;
    const Json::Value rewards = grant(hero, items);
    return object({{"rewards", rewards}, {"player", playerJson(hero)}});
}

const Feature::Registration Registered({.name = "shop", .services = {{"shop.info", info}, {"shop.buy", buy}}});

} // namespace
} // namespace qen::server
