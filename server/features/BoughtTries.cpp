// More fights for diamonds, as many times a day as the VIP level allows: a stage is reset, an activity map gets one.
#include "server/hero/Fight.h"
#include "server/hero/Progress.h"
#include "server/hero/Tries.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

#include <algorithm>

namespace qen::server {
namespace {

// Works out an offer, which is the hero's count of tries together with the price of the next
// purchase, and either reports the price or carries the purchase out. The buying services make the
// offer afresh, so every check made for the price is made again before diamonds are spent.
constexpr Rc TriesLeft{513};
constexpr Rc DiamondsLack{514};

constexpr int EliteQuality = 2;
constexpr int BossQuality = 3;

// Refers to the hero's own count, so what buy() changes here is changed for the hero.
struct Offer {
    Tries& tries;
    int price;
};

Offer offerFor(Call& call, Tries& tries, int playLimit, int buyLimit, const char* prices)
{
    // A playLimit of 0 means there is no limit and so nothing to sell. With a limit of 3, a hero
    // who has used 2 is still refused.
    require(playLimit > 0 && tries.used >= playLimit, TriesLeft);
    require(tries.bought < buyLimit, TryLack);
    // The number already bought picks the price, so the first purchase of the day asks for entry
    // 0.
    return {tries, call.tables.nthPrice(prices, tries.bought)};
}

Offer stageOffer(Call& call)
{
    const PointNormal& stage = found(call.tables.m_pointNormalMap.find(call.params.number("code")), WrongData);
    require(findProgress(call.hero, stage.code) != nullptr, StageLocked);
    const VipInfo& vip = call.hero.vipInfo();
    const int quality = call.tables.m_monsterMap[stage.monster].qlty;
    // Stages of any other quality get a limit of 0, which offerFor() always refuses.
    const int buyLimit = quality == BossQuality ? vip.bossPoint : quality == EliteQuality ? vip.elitePoint : 0;
    return offerFor(call, triesOfStage(call.hero, stage.code), stage.playLimit, buyLimit, "pointResetCny");
}

Offer activityOffer(Call& call)
{
    const MapActivity& map = found(call.tables.m_mapActivityMap.find(call.params.number("code")), WrongData);
    const auto& additions = call.hero.vipInfo().buyActivityPointAddition;
    const auto addition = std::ranges::find(additions, map.code, &SubItem::code);
    const int buyLimit = addition == additions.end() ? 0 : addition->amount;
    return offerFor(call, triesOfActivityMap(call.hero, map.code), map.playLimit, buyLimit, "activityFightCny");
}

Json::Value buy(Call& call, Offer offer, int triesBack)
{
    spend(call.hero, ItemType::Cny, offer.price, DiamondsLack);
    offer.tries.used -= triesBack;
    // The price was fixed when the offer was made, so this affects the next purchase and not the
    // one just paid.
    ++offer.tries.bought;
    return playerJson(call.hero);
}

Json::Value stagePrice(Call& call)
{
    return object({{"cny", stageOffer(call).price}});
}

Json::Value activityPrice(Call& call)
{
    return object({{"cny", activityOffer(call).price}});
}

Json::Value resetStage(Call& call)
{
    const Offer offer = stageOffer(call);
    // Giving back all the used tries brings the count to 0, whereas an activity map gets back one.
    return buy(call, offer, offer.tries.used);
}

Json::Value buyActivityFight(Call& call)
{
    return buy(call, activityOffer(call), 1);
}

const Feature::Registration Registered({
    .name = "boughtTries",
    .services = {{"point.buyInfo", stagePrice},
                 {"point.buyLimit", resetStage},
                 {"point.activity.buyInfo", activityPrice},
                 {"point.activity.buyLimit", buyActivityFight}},
});

} // namespace
} // namespace qen::server
