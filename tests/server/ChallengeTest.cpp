/*
 * Climbs the tower and plays a charts stage as a promoted hero, moving the clock to reach the
 * resets. `climber` supplies a hero high enough to be let in, and `reportOfFloor` turns the
 * current floor into a battle report that wins or loses by a chosen margin. A report belongs to
 * the floor it was made for, so the tests make a new one per fight, or send an old one on purpose
 * to see it refused.
 */
#include "data/TowerPrizes.h"
#include "server/hero/Wallet.h"
#include "server/people/Career.h"
#include "tests/server/SandboxTest.h"

namespace qen::server {
namespace {

constexpr int ChartStage = 63000001;

class ChallengeTest : public SandboxTest {
protected:
    // A fresh hero is refused by both the tower and the charts, so the hero is raised to level 20
    // first. The tower's coins are later computed with the same level.
    Client climber(int vip = 0) const
    {
        Client robin = player();
        arrange(robin, [&](Hero& hero) { promote(hero, 20, vip); });
        return robin;
    }
};

/// Prepares the current floor, and gives the report of a fight that ends `lead` points above the defender.
std::string reportOfFloor(const Client& client, int lead)
{
    // The defender and the point come from the info, the seed from the preparation. With a
    // defender at 5000, a lead of 1 reports 5001 and wins, while a lead of 0 reports 5000 and
    // loses.
    const Reply floor = client.call("battle.info");
    const Reply prepared = client.call("battle.prepare");
    return fmt::format("seed={}&oper={}&refreshCheck={}-{}", prepared["seed"].asString(),
                       floor["defenderScore"].asInt() + lead, floor["point"].asString(), floor["defender"].asUInt64());
}

TEST(TowerCoins, GrowWithLevelAndVipBonus)
{
    EXPECT_NEAR(towerCoins({.coins = 100}, 10, 0), 12805.04, 0.01);
    // The bonus counts in thousandths: 200 adds a fifth, and 12805.04 * 1.2 is 15366.05.
    EXPECT_NEAR(towerCoins({.coins = 100}, 10, 200), 15366.05, 0.01);
}

TEST_F(ChallengeTest, TheTowerIsClimbedToItsTopAndStartsAfresh)
{
    EXPECT_EQ(player("Novice").call("battle.info").rc(), 507);
    const Client robin = climber(8);
    const VipInfo& vip = tables.m_vipInfoMap[8];
    // Takes the floors in the order of the table, which must be the order in which the tower
    // presents them.
    for (const BattleDrop& floor : tables.m_battleDropMap) {
        const int coins = robin.attribute("coins");
        const std::string report = reportOfFloor(robin, 1);
        const Reply won = robin.call("battle.success", "{}", report);
        // The formula gives a fraction, and the hero is paid its whole part.
        EXPECT_EQ(won["player"]["coins"].asInt(), coins + static_cast<int>(towerCoins(floor, 20, vip.battleCoins)));
        EXPECT_EQ(won["drops"].size(), 1 + floor.dropsNum + vip.battleDrop);
        // Sends the same report under a new signature, so it is a new request and not a retry. The
        // floor is already won and must not pay again.
        EXPECT_EQ(robin.call("battle.success", "{}", report).rc(), 506);
    }
    EXPECT_TRUE(robin.call("battle.info").data().isNull());
    EXPECT_EQ(robin.call("battle.prepare").rc(), 1905);

    // The tower stays finished for sixteen hours and is back at its first floor after seventeen,
    // so the reset falls within that last hour.
    wait(16 * Hour);
    EXPECT_TRUE(robin.call("battle.info").data().isNull());
    wait(Hour);
    EXPECT_EQ(robin.call("battle.info")["plies"].asInt(), 1);
}

TEST_F(ChallengeTest, ALostFloorTakesARevive)
{
    const Client robin = climber();
    EXPECT_EQ(robin.call("battle.revive").rc(), 1903);
    // A tie is a loss: the attacker has to score more than the defender.
    const Reply tied = robin.call("battle.success", "{}", reportOfFloor(robin, 0));
    EXPECT_FALSE(tied["win"].asBool());
    EXPECT_TRUE(tied["drops"].empty());
    EXPECT_EQ(robin.call("battle.prepare").rc(), 1904);

    // Empties the purse so that the price is what stops the revive. With exactly 500 earned
    // afterwards, the balance shows what the first revive cost.
    arrange(robin, [](Hero& hero) { spend(hero, ItemType::Cny, balance(hero, ItemType::Cny), BadRequest); });
    EXPECT_EQ(robin.call("battle.revive").rc(), 1902);
    arrange(robin, [](Hero& hero) { earn(hero, ItemType::Cny, 500); });
    const Reply revived = robin.call("battle.revive");
    EXPECT_EQ(revived["player"]["cny"].asInt(), 500 - tables.m_reviveCny.front());
    EXPECT_FALSE(revived["info"]["die"].asBool());

    // The report holds a winning score, but sending it to `battle.fail` still loses the floor. The
    // revive that follows is refused with a different code from the one a living hero got.
    EXPECT_EQ(robin.call("battle.fail", "{}", reportOfFloor(robin, 1)).rc(), 0);
    EXPECT_EQ(robin.call("battle.revive").rc(), 1910);
}

TEST_F(ChallengeTest, AFightThatOutlastsTheTowerCountsForNothing)
{
    const Client robin = climber();
    // The report is made before the tower starts afresh, so a day later it speaks of a fight that
    // no longer exists.
    const std::string report = reportOfFloor(robin, 1);
    wait(Day);
    EXPECT_EQ(robin.call("battle.success", "{}", report).rc(), 1908);
    EXPECT_EQ(robin.call("battle.fail", "{}", report).rc(), 0);
    // The late failure is accepted but must not kill the hero in the new tower.
    EXPECT_FALSE(robin.call("battle.info")["die"].asBool());
}

TEST_F(ChallengeTest, TheChartsKeepTheBestScoreAndMailItsPrizeOnce)
{
    EXPECT_EQ(player("Novice").call("challenge.prepare", "code={}", ChartStage).rc(), 2202);
    const Client robin = climber();
    // A rank below 1 means that the hero is not on the chart.
    EXPECT_LT(robin.call("challenge.info")["selfRank"].asInt(), 1);
    const Reply best = robin.fight("challenge", ChartStage);
    // A much lower score on the same stage brings no drops and leaves the recorded score as it
    // was.
    const Reply worse = robin.fight("challenge", ChartStage, {.reward = 10});
    EXPECT_FALSE(best["drops"].empty());
    EXPECT_TRUE(worse["drops"].empty());
    EXPECT_FALSE(worse["newScore"].asBool());
    EXPECT_EQ(robin.call("challenge.info")["selfScore"].asInt(), best["total"].asInt());
    EXPECT_EQ(robin.call("challenge.info")["selfRank"].asInt(), 1);

    wait(7 * Day);
    EXPECT_EQ(robin.call("player.tips")["mail"].asInt(), 2);
    EXPECT_LT(robin.call("challenge.info")["selfRank"].asInt(), 1);
    const Reply mail = robin.call("mail.list", "start=0");
    // Still 2 after further calls, so the prize was not mailed again. The prize for the first rank
    // heads the list.
    EXPECT_EQ(mail["total"].asInt(), 2);
    EXPECT_EQ(mail["mails"][0]["rewards"].size(), tables.m_challengeRewardMap[1].rewards.size());
}

} // namespace
} // namespace qen::server
