// Hunting soul stones. Each hunt either leads on to a richer ground or back to the first; a jump buys the fourth.
#include "server/frame/Feature.h"
#include "server/hero/Deeds.h"
#include "server/hero/Stones.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

#include <algorithm>
#include <array>

namespace qen::server {
namespace {

// Sells random soul stones for coins, with odds that depend on the ground the hero stands on. The
// ground is a lifetime counter from 0 that single hunts, batches and jumps all share, and that is
// shown with the player. Each catch draws with the current ground's odds and then moves the hero,
// so a price that depends on the ground has to be read before the catch.
constexpr Rc HuntLocked{2401};
constexpr Rc CoinsLack{2402};
constexpr Rc DiamondsLack{2403};
constexpr Rc StonesFull{2404};
constexpr Rc TooFarToJump{2405};

// Grounds count from 0, so 3 is the fourth.
constexpr int JumpGround = 3;
constexpr int HuntsInBatch = 10;

struct GroundOdds {
    static constexpr const char* File = "soulstone_hunt.csv";
    static constexpr const char* Key = "pos";

    /// Per mille.
    int advance = 0;
    /// By quality, from 1.
    std::array<int, 5> weights{};

    void read(const Row& row)
    {
        advance = row.number("advance");
        weights = {row.number("white"), row.number("green"), row.number("blue"), row.number("purple"),
                   row.number("gold")};
    }

    // Clamping keeps the index within the five weights: quality 3 reads the blue one, and a
    // quality above 5 counts as gold.
    int weightOf(const SoulStone& stone) const { return weights[std::clamp(stone.qlty, 1, 5) - 1]; }
};

int& groundOf(Hero& hero)
{
    return hero.lifetime("hunt.ground");
}

void requireOpen(Hero& hero)
{
    require(hero.hasLevelFor("HuntSoulLevelLimit"), HuntLocked);
}

/// One free place is enough, also for a batch.
void payForHunting(Hero& hero, int coins)
{
    requireOpen(hero);
    require(std::ssize(hero.state<Stones>().all) < hero.tables.intSetting("maxSoulstone"), StonesFull);
    spend(hero, ItemType::Coins, coins, CoinsLack);
}

Json::Value catchStone(Hero& hero)
{
    const auto& grounds = hero.tables.own<GroundOdds>();
    int& ground = groundOf(hero);
    const GroundOdds& odds = grounds[ground];
    const SoulStone& kind =
        hero.random.pick(hero.tables.m_soulStoneMap, [&](const SoulStone& stone) { return odds.weightOf(stone); });
    // The hero moves up one ground if the draw succeeds and that ground exists, and otherwise
    // returns to 0. From the last ground the way therefore always leads back to the first.
    ground = hero.random.chance(odds.advance) && grounds.contains(ground + 1) ? ground + 1 : 0;
    record(hero, Deeds::SoulHunted);
    return toJson(addStone(hero, kind.code));
}

Json::Value hunt(Call& call)
{
    // Paid at the price of the ground where the hero stands now, before the catch changes it.
    payForHunting(call.hero, call.tables.m_soulStoneHuntMap[groundOf(call.hero)].coins);
    const Json::Value drop = catchStone(call.hero);
    return object({{"drop", drop}, {"player", playerJson(call.hero)}});
}

Json::Value huntBatch(Call& call)
{
    // The batch has one price whatever the ground, and each hunt in it starts where the one before
    // ended.
    payForHunting(call.hero, call.tables.intSetting("huntBatchCoins"));
    Json::Value drops;
    for (int hunts = 0; hunts < HuntsInBatch; ++hunts)
        drops.append(catchStone(call.hero));
    return object({{"drops", drops}, {"player", playerJson(call.hero)}});
}

Json::Value jump(Call& call)
{
    requireOpen(call.hero);
    // Refused from the fourth ground onwards, so a jump always leads upwards.
    require(groundOf(call.hero) < JumpGround, TooFarToJump);
    if (balance(call.hero, ItemType::Sign1) > 0)
        spend(call.hero, ItemType::Sign1, 1, ServerFault);
    else
        spend(call.hero, ItemType::Cny, call.tables.intSetting("huntCny"), DiamondsLack);
    groundOf(call.hero) = JumpGround;
    return object({{"pos", JumpGround}, {"player", playerJson(call.hero)}});
}

void addGround(Hero& hero, Json::Value& player)
{
    player["huntPos"] = groundOf(hero);
}

const Feature::Registration Registered({
    .name = "soulHunt",
    .services = {{"soulstone.hunt", hunt}, {"soulstone.huntBatch", huntBatch}, {"soulstone.repos", jump}},
    .attributes = addGround,
});

} // namespace
} // namespace qen::server
