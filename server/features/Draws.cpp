// The four kinds of draw, with their free draws and their guaranteed prizes.
#include "server/frame/Feature.h"
#include "server/hero/Deeds.h"
#include "server/hero/Gear.h"
#include "server/hero/News.h"
#include "server/hero/Rewards.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

#include <algorithm>

namespace qen::server {
namespace {

// Sells draws from weighted pools. A request is paid for by a free draw or from the purse, then
// rolled turn by turn, then counted and granted. Two things are remembered per hero and draw code:
// when the next free draw is due, and how often the draw was made, from which the guaranteed prize
// follows. The info service and the tips read the same two, so they agree with what a draw will
// really do.
constexpr Rc LevelTooLow{507};
constexpr Rc DiamondsLack{901};
constexpr Rc CoinsLack{902};
constexpr Rc CheersLack{903};
constexpr Rc BagFull{910};

constexpr int DrawsPerPrize = 10;
/// The client's countdown runs up to a second ahead, and a draw that it shows as free must not cost anything.
constexpr Time Leeway = 2 * Second;

/// Things of one kind of draw that are equally likely.
struct Pool {
    static constexpr const char* File = "lottery_pool.csv";
    static constexpr const char* Key = "code";
    // Ties the pool to the draws that have the same index.
    int index = 0;
    // Counts relative to the other pools that are open to the same roll, and is not a percentage.
    int weight = 0;
    // Anything but 0 makes this a pool from which a guaranteed prize may come.
    int prize = 0;
    std::vector<SubItem> items;

    void read(const Row& row)
    {
        row.get("index", index);
        row.get("weight", weight);
        row.get("prize", prize);
        row.get("items", items);
    }
};

struct FreeDraws {
    static constexpr const char* Name = "freeDraws";
    /// By the code of a single draw.
    std::map<int, Time> nextAt;

    void fields(Fields& field) { field("nextAt", nextAt); }
};

/// The single draws for diamonds come free now and then, and count towards a prize.
bool isFeatured(const Lottery& draw)
{
    return draw.freeCd > 0;
}

Time untilFree(Hero& hero, const Lottery& draw)
{
    const auto& nextAt = hero.state<FreeDraws>().nextAt;
    const auto next = nextAt.find(draw.code);
    // Before the first free draw there is no entry, and the wait runs from the hero's creation.
    const Time freeAt = next == nextAt.end() ? hero.identity().createdAt + draw.firstFreeCd * Second : next->second;
    // With one second left this gives 0, and the draw is free. With three seconds left it gives
    // the full three.
    return freeAt - hero.now > Leeway ? freeAt - hero.now : 0;
}

int& timesDrawn(Hero& hero, const Lottery& draw)
{
    return hero.lifetime("lottery." + std::to_string(draw.code));
}

int drawsBeforePrize(Hero& hero, const Lottery& draw)
{
    // Gives 9 for a new hero and 0 after nine draws, so the tenth is the prize. After ten it is
    // back at 9.
    return DrawsPerPrize - 1 - timesDrawn(hero, draw) % DrawsPerPrize;
}

void pay(Hero& hero, const Lottery& draw)
{
    if (isFeatured(draw) && untilFree(hero, draw) == 0) {
        // The next wait runs from now and not from when this draw fell due, so free draws that
        // were missed do not pile up.
        hero.state<FreeDraws>().nextAt[draw.code] = hero.now + draw.freeCd * Second;
        return;
    }
    const auto currency = static_cast<ItemType>(draw.type);
    const Rc lacking = currency == ItemType::Cny ? DiamondsLack : currency == ItemType::Coins ? CoinsLack : CheersLack;
    spend(hero, currency, draw.expend, lacking);
}

SubItem roll(Hero& hero, const Lottery& draw, bool mustBePrize)
{
    const auto weightOf = [&](const Pool& pool) {
        // A weight of 0 shuts out the pools of other draws and, when a prize is due, those without
        // one. The pool is picked by weight first, then one of its things with equal chances.
        return pool.index == draw.index && (pool.prize != 0 || !mustBePrize) ? pool.weight : 0;
    };
    return hero.random.pick(hero.random.pick(hero.tables.own<Pool>(), weightOf).items);
}

/// A ten-draw has a prize of its own, and leaves the count of the single draws alone.
std::vector<SubItem> rollAll(Hero& hero, const Lottery& draw)
{
    const bool hasPrize = draw.acquire >= DrawsPerPrize || (isFeatured(draw) && drawsBeforePrize(hero, draw) == 0);
    // The prize falls on a random turn. A single draw has just turn 0, and -1 matches no turn at
    // all.
    const int prizeTurn = hasPrize ? hero.random.below(draw.acquire) : -1;
    std::vector<SubItem> items;
    items.reserve(draw.acquire);
    for (int turn = 0; turn < draw.acquire; ++turn)
        items.push_back(roll(hero, draw, turn == prizeTurn));
    return items;
}

Json::Value info(Call& call)
{
    Json::Value panels(Json::arrayValue);
    for (const Lottery& draw : call.tables.m_lotteryMap) {
        // The index is the place in the array, and JsonCpp fills any places skipped with null.
        if (isFeatured(draw))
            panels[draw.index] = object(
                {{"remainFree", untilFree(call.hero, draw)}, {"remainTimes", drawsBeforePrize(call.hero, draw)}});
    }
    return object({{"lotteryInfos", panels}});
}

Json::Value reward(Call& call)
{
    Hero& hero = call.hero;
    const Lottery& draw = found(call.tables.m_lotteryMap.find(call.params.number("code")));
    require(hero.hasLevelFor("LotteryLevelLimit"), LevelTooLow);
    // Checked before paying, so a full bag costs neither currency nor the free draw. Draws of
    // skill books go ahead regardless.
    require(draw.rewardType == static_cast<int>(ItemType::SkillBook) || !isBagFull(hero), BagFull);
    pay(hero, draw);

    const std::vector<SubItem> items = rollAll(hero, draw);
    // Must follow rollAll(), which reads this count to tell whether the prize is due. Raised
    // earlier, the count would put the prize one draw too soon.
    ++timesDrawn(hero, draw);
    // Adds every thing drawn, so a ten-draw counts as ten here but as one in the line above.
    record(hero, Deeds::DrawMade, draw.acquire);
    earn(hero, ItemType::Mgp, draw.mgp);
    for (const SubItem& item : items) {
        if (item.type == ItemType::Equipment)
            announce(hero, Headline::EquipmentDrawn, item.code);
    }
    const Json::Value rewards = grant(hero, items);
    return object({{"rewards", rewards}, {"player", playerJson(hero)}});
}

void addTips(Hero& hero, Json::Value& counters)
{
    const auto isFree = [&](const Lottery& draw) { return isFeatured(draw) && untilFree(hero, draw) == 0; };
    const auto& draws = hero.tables.m_lotteryMap;
    counters["lottery"] = static_cast<int>(std::count_if(draws.begin(), draws.end(), isFree));
}

const Feature::Registration Registered({
    .name = "draws",
    .services = {{"lottery.info", info}, {"lottery.reward", reward}},
    .tips = addTips,
});

} // namespace
} // namespace qen::server
