// Item swaps: a few things from the bag for one other, perhaps only so often.
#include "data/EventRules.h"
#include "server/frame/Feature.h"
#include "server/frame/Season.h"
#include "server/hero/Gear.h"
#include "server/hero/Rewards.h"
#include "server/hero/Stones.h"

#include <algorithm>

namespace qen::server {
namespace {

constexpr Rc CostsLack{3301};
constexpr Rc LimitReached{3302};

int& timesSwapped(Hero& hero, const Act_swap& swap)
{
    const std::string counter = "swap." + std::to_string(swap.code);
    return swap.limitType == SwapLimitForLife ? hero.lifetime(counter) : hero.daily(counter);
}

Json::Value info(Call& call)
{
    const int type = call.params.number("type");
    Json::Value offers(Json::arrayValue);
    for (const Act_swap& swap : call.tables.m_actSwapMap) {
        const int times = timesSwapped(call.hero, swap);
        if (swap.type == type && !isGoneForGood(swap, times))
            offers.append(object({{"code", codeText(swap.code)}, {"buyTimes", times}}));
    }
    return Season::at(call.now).dated(object({{"results", offers}}));
}

// The player does not choose the piece or stone, so only one that nothing was put into is ever taken.

Id takePiece(Hero& hero, int code)
{
    const auto& pieces = hero.state<Gear>().pieces;
    const auto piece =
        std::ranges::find_if(pieces, [&](const Piece& each) { return each.code == code && isSpare(hero, each); });
    require(piece != pieces.end(), CostsLack);
    const Id id = piece->id;
    removePiece(hero, id);
    return id;
}

Id takeStone(Hero& hero, int code)
{
    const auto& stones = hero.state<Stones>().all;
    const auto stone = std::ranges::find_if(
        stones, [&](const Stone& each) { return each.code == code && each.exp == 0 && !isMounted(hero, each.id); });
    require(stone != stones.end(), CostsLack);
    const Id id = stone->id;
    removeStone(hero, id);
    return id;
}

/// Returns the id of the piece or stone that was taken, and 0 for any other cost.
Id take(Hero& hero, const SubItem& cost)
{
    if (cost.type == ItemType::Equipment)
        return takePiece(hero, cost.code);
    if (cost.type == ItemType::SoulStone)
        return takeStone(hero, cost.code);
    charge(hero, {cost}, CostsLack);
    return 0;
}

Json::Value buy(Call& call)
{
    const Act_swap& swap = found(call.tables.m_actSwapMap.find(call.params.number("code")));
    require(!isUsedUp(swap, timesSwapped(call.hero, swap)++), LimitReached);
    const Json::Value usedIds = arrayOf(swap.source, [&](const SubItem& cost) { return take(call.hero, cost); });
    Json::Value data = claimReply(call.hero, swap.rewards);
    data["usedEquipIds"] = usedIds;
    return data;
}

void addTips(Hero& hero, Json::Value& counters)
{
    for (const Act_swap& swap : hero.tables.m_actSwapMap)
        counters["swap"][std::to_string(swap.type)] = 1;
}

const Feature::Registration Registered({
    .name = "swaps",
    .services = {{"swap.info", info}, {"swap.buy", buy}},
    .tips = addTips,
});

} // namespace
} // namespace qen::server
