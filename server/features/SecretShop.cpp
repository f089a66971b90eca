// The secret shop: a few offers for glitter, dealt anew every four hours or for a fee.
#include "server/frame/Feature.h"
#include "server/hero/Deeds.h"
#include "server/hero/Rewards.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

#include <set>

namespace qen::server {
namespace {

// Gives each hero a set of exchange offers per four-hour period and sells each of them once for
// white or golden powder. The handlers share one Stock record, fetched through stockOf under the
// number of the current period. A look at the shop fills an empty record, a refresh replaces it,
// and a purchase marks an offer in it as bought. A purchase never deals, so the stock must have
// been looked at or refreshed in the same period.
constexpr Rc LevelTooLow{507};
constexpr Rc DiamondsLack{906};
constexpr Rc NotOnOffer{920};
constexpr Rc GlitterLacks{921};

constexpr Time StockTime = 4 * Hour;
constexpr std::size_t OffersDealt = 8;

struct Stock {
    static constexpr const char* Name = "secretShop";
    /// Empty until the hero has looked at this period's stock.
    std::set<int> offers;
    std::set<int> bought;

    void fields(Fields& field)
    {
        field("offers", offers);
        field("bought", bought);
    }
};

Stock& stockOf(Hero& hero)
{
    // Periods are numbered from shifted time, and six of them fill a day exactly, so they change
    // at the same hours every day.
    return hero.stateOf<Stock>((hero.now + ZoneOffset) / StockTime);
}

// Fixed offers go in first and draws fill up to eight: with three fixed ones, five draws follow.
// The new stock has no purchases marked.
Stock deal(Hero& hero)
{
    Stock stock;
    const Table<Exchange>& all = hero.tables.m_exchangeMap;
    for (const Exchange& offer : all) {
        if (offer.fixed != 0)
            stock.offers.insert(offer.code);
    }
    // The set is read at each draw, so an offer already dealt weighs nothing and does not come
    // twice.
    const auto weightOf = [&](const Exchange& offer) { return stock.offers.contains(offer.code) ? 0 : offer.weight; };
    for (std::size_t count = stock.offers.size(); count < OffersDealt; ++count)
        stock.offers.insert(hero.random.pick(all, weightOf).code);
    return stock;
}

Json::Value offersJson(Hero& hero)
{
    const Stock& stock = stockOf(hero);
    return arrayOf(stock.offers, [&](int code) {
        const Exchange& offer = hero.tables.m_exchangeMap[code];
        return object({{"code", codeText(code)},
                       {"type", offer.type},
                       {"memo", offer.memo},
                       {"consume", offer.consume},
                       {"buyed", stock.bought.contains(code)}});
    });
}

int& paidRefreshes(Hero& hero)
{
    return hero.daily("exchange.refreshed");
}

int refreshPrice(Hero& hero)
{
    return hero.tables.nthPrice("exchangeRefreshCny", paidRefreshes(hero));
}

void requireOpen(Hero& hero)
{
    require(hero.hasLevelFor("ExchangeLevelLimit"), LevelTooLow);
}

Json::Value info(Call& call)
{
    requireOpen(call.hero);
    // The reference writes into the hero's own record, so a second look in this period shows the
    // same offers.
    if (Stock& stock = stockOf(call.hero); stock.offers.empty())
        stock = deal(call.hero);
    // At 05:30, one and a half hours of the period are gone and two and a half remain.
    return object({{"exchanges", offersJson(call.hero)}, {"remainTime", StockTime - timeOfDay(call.now) % StockTime}});
}

Json::Value refreshInfo(Call& call)
{
    return object({{"cny", refreshPrice(call.hero)}});
}

Json::Value refresh(Call& call)
{
    Hero& hero = call.hero;
    requireOpen(hero);
    if (balance(hero, ItemType::Sign3) > 0) {
        spend(hero, ItemType::Sign3, 1, ServerFault);
    } else {
        // The price must be read before the count rises, or the hero would pay for the refresh
        // after this one. A refresh paid with Sign3 leaves the count alone.
        spend(hero, ItemType::Cny, refreshPrice(hero), DiamondsLack);
        ++paidRefreshes(hero);
    }
    stockOf(hero) = deal(hero);
    return object({{"exchanges", offersJson(hero)}, {"player", playerJson(hero)}});
}

Json::Value buy(Call& call)
{
    Hero& hero = call.hero;
    const Exchange& offer = found(call.tables.m_exchangeMap.find(call.params.number("code")));
    Stock& stock = stockOf(hero);
    // The code is marked as bought only if it is on offer, and the insertion fails for one bought
    // before.
    require(stock.offers.contains(offer.code) && stock.bought.insert(offer.code).second, NotOnOffer);
    const ItemType glitter = offer.type == Exchange::ForGoldenPowder ? ItemType::GoldenPowder : ItemType::WhitePowder;
    spend(hero, glitter, offer.consume, GlitterLacks);
    record(hero, Deeds::GoodsBought);
    const Json::Value rewards = grant(hero, offer.rewards);
    return object({{"rewards", rewards}, {"player", playerJson(hero)}});
}

void addTips(Hero& hero, Json::Value& counters)
{
    counters["exchange"] = stockOf(hero).offers.empty() ? 1 : 0;
}

const Feature::Registration Registered({
    .name = "secretShop",
    .services = {{"exchange.info", info},
                 {"exchange.refreshInfo", refreshInfo},
                 {"exchange.refresh", refresh},
                 {"exchange.buy", buy}},
    .tips = addTips,
});

} // namespace
} // namespace qen::server
