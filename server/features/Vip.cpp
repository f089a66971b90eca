// The hero's way up the VIP levels, and the gift that each level sells once.
#include "server/frame/Feature.h"
#include "server/hero/Rewards.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

namespace qen::server {
namespace {

constexpr Rc DiamondsLack{906};
constexpr Rc LevelNotReached{2901};
constexpr Rc GiftBought{2902};

int& timesBought(Hero& hero, int level)
{
    return hero.lifetime("vip.gift." + std::to_string(level));
}

/// Lists the gifts of the levels reached, the latest first.
Json::Value info(Call& call)
{
    const Identity& identity = call.hero.identity();
    Json::Value gifts(Json::arrayValue);
    for (int level = identity.vip; level > 0; --level)
        gifts.append(object({{"level", level}, {"buy", timesBought(call.hero, level) > 0}}));
    return object({{"level", identity.vip}, {"rechargeCny", identity.recharged}, {"buyGiftInfo", gifts}});
}

Json::Value buyGift(Call& call)
{
    Hero& hero = call.hero;
    const VipInfo& vip = found(call.tables.m_vipInfoMap.find(call.params.number("level")));
    require(!vip.gift.empty(), BadRequest);
    require(hero.identity().vip >= vip.level, LevelNotReached);
    require(timesBought(hero, vip.level)++ == 0, GiftBought);
    spend(hero, ItemType::Cny, vip.giftNowPrice, DiamondsLack);
    const Json::Value rewards = grant(hero, vip.gift);
    return object({{"rewards", rewards}, {"player", playerJson(hero)}});
}

const Feature::Registration Registered({.name = "vip", .services = {{"vip.info", info}, {"vip.buyGift", buyGift}}});

} // namespace
} // namespace qen::server
