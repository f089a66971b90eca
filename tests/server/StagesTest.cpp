/*
 * Plays stages through the client's calls: normal, boss, remix and activity ones. A fight is
 * prepared and then finished with a report that must belong to it; `fight` does this in one call,
 * and tests that need the steps apart build the report with `reportOf`. A sweep brings drops
 * without a fight. New heroes show how stages open and what a win pays, the veteran how tries run
 * out and how rankings follow a score.
 */
#include "data/Items.h"
#include "server/hero/Deeds.h"
#include "server/hero/Gear.h"
#include "server/hero/Power.h"
#include "server/hero/Progress.h"
#include "server/hero/Wallet.h"
#include "server/people/Career.h"
#include "tests/server/SandboxTest.h"

namespace qen::server {
namespace {

constexpr int SecondStage = 60000002;
constexpr int FirstElite = 60000003;
constexpr int FirstBoss = 60000023;
constexpr int FirstHard = 61000001;
// Fights and sweeps name the stage, while a purchase of tries names the map that holds it.
constexpr int CoinGig = 3011;
constexpr int CoinGigMap = 301;

using StagesTest = SandboxTest;
using VeteranStagesTest = VeteranTest;

/// The progress of a stage as the client loads it.
Json::Value loadedProgress(const Client& client, int stage)
{
    const Reply init = client.call("player.getInit");
    // Handed out as a value of its own, because the reply ends with this function.
    return init["points"][indexOfCode(init["points"], stage)].value();
}

TEST_F(StagesTest, AWinIsPaidOnceAndOpensTheNextStage)
{
    const Client robin = player();
    const Monster& monster = tables.m_monsterMap[tables.m_pointNormalMap[FirstStage].monster];
    const int coins = robin.attribute("coins");
    EXPECT_EQ(robin.call("point.prepare", "code={}", SecondStage).rc(), 503);

    const Reply prepared = robin.call("point.prepare", "code={}", FirstStage);
    EXPECT_EQ(prepared["monster"]["hp"].asInt(), monster.hp);
    EXPECT_EQ(prepared["player"]["hp"].asInt(), robin.attribute("hp"));
    EXPECT_GT(prepared["monsterFight"]["hitSubs"].asInt(), 0);
    EXPECT_TRUE(prepared["skill"].isNull());

    // Reports more loot than the monster carries: the payment below stops at `lootCoins`.
    const std::string report = reportOf(FirstStage, prepared, {.loot = 999999});
    const Reply won = robin.call("point.finish", "{}", report);
    ASSERT_EQ(won.rc(), 0);
    EXPECT_EQ(won["player"]["coins"].asInt(), coins + monster.coins + monster.lootCoins);
    EXPECT_TRUE(won["update"].asBool());
    EXPECT_EQ(won["player"]["level"].asInt(), 2);
    EXPECT_EQ(won["next"]["code"].asString(), std::to_string(SecondStage));
    EXPECT_EQ(won["sbp"].asInt(), 1);
    ASSERT_EQ(won["drops"].size(), 4);
    EXPECT_EQ(won["drops"][0]["code"].asString(), std::to_string(monster.drops[0].code));
    // Above 2^53 a double no longer holds every integer, so an id that passed through one could
    // come out changed. Ids have to be read as 64-bit integers.
    EXPECT_GT(won["drops"][0]["id"].asUInt64(), 1ULL << 53U);

    // The win has used up the prepared fight, so the same report is not paid again.
    EXPECT_EQ(robin.call("point.finish", "{}", report).rc(), 506);
    EXPECT_EQ(loadedProgress(robin, FirstStage)["grade"], 8);

    // A poorer second win opens nothing new, drops one chest instead of four, costs 4 power and
    // leaves the better grade 8 in place.
    const Reply again = robin.fight("point", FirstStage, {.oper = 500, .reward = 0});
    EXPECT_FALSE(again.data().has("next"));
    EXPECT_FALSE(again["newScore"].asBool());
    EXPECT_EQ(again["sbp"].asInt(), 0);
    EXPECT_EQ(again["drops"].size(), 1);
    EXPECT_EQ(again["player"]["power"].asInt(), won["player"]["power"].asInt() - 4);
    EXPECT_EQ(loadedProgress(robin, FirstStage)["grade"], 8);
}

TEST_F(StagesTest, AFirstWinOpensOnlyTheChestsOfItsGrade)
{
    const Client robin = player();
    // Grades E and S: one chest, then the first three, each with the monster's list in order.
    const struct {
        int stage, oper, reward;
        unsigned chests;
    } cases[] = {{FirstStage, 0, 0, 1}, {SecondStage, 1997, 2000, 3}};
    // The order of the cases matters: the second stage is opened by the win on the first.
    for (const auto& test : cases) {
        const std::vector<SubItem>& list = tables.m_monsterMap[tables.m_pointNormalMap[test.stage].monster].drops;
        const Reply won = robin.fight("point", test.stage, {.oper = test.oper, .reward = test.reward});
        ASSERT_EQ(won["drops"].size(), test.chests) << test.stage;
        for (unsigned chest = 0; chest < test.chests; ++chest)
            EXPECT_EQ(won["drops"][chest]["type"].asInt(), static_cast<int>(list[chest].type)) << test.stage;
    }
}

TEST_F(StagesTest, GradesFollowTheShareOfTheBestScore)
{
    const Client robin = player();
    // 200 notes are worth 2497 at best; the stage's damage is worth 10000, of which 2000 earn full marks.
    const struct {
        int oper, reward, operGrade, totalGrade;
    } cases[] = {{0, 0, 1, 1}, {1997, 2000, 5, 6}, {1998, 0, 6, 4}, {2497, 1400, 8, 7}, {999999, 999999, 8, 8}};
    // 1997 of 2497 is 79.98 % and gets an operGrade of 5, 1998 is 80.02 % and gets 6. The total
    // grade does not follow the plain sum: 1997 + 2000 gives 6, while the smaller 2497 + 1400
    // gives 7.
    for (const auto& test : cases) {
        const Reply won = robin.fight("point", FirstStage, {.oper = test.oper, .reward = test.reward});
        EXPECT_EQ(won["operGrade"].asInt(), test.operGrade) << test.oper;
        EXPECT_EQ(won["totalGrade"].asInt(), test.totalGrade) << test.oper;
        // 2497 + 10000: a report of 999999 is cut down to what the stage is worth.
        EXPECT_LE(won["total"].asInt(), 12497);
    }
}

TEST_F(StagesTest, ARefusedFinishChangesNothingAndKeepsTheFight)
{
    const Client robin = player();
    const Reply stale = robin.call("point.prepare", "code={}", FirstStage);
    const Reply prepared = robin.call("point.prepare", "code={}", FirstStage);
    // The second prepare has replaced the first, so the older report no longer fits.
    EXPECT_EQ(robin.call("point.finish", "{}", reportOf(FirstStage, stale)).rc(), 506);
    EXPECT_EQ(robin.call("point.activity.finish", "{}", reportOf(CoinGig, prepared)).rc(), 506);
    EXPECT_EQ(robin.call("point.finish", "{}", reportOf(FirstStage, prepared, {.loot = -5})).rc(), 506);

    // Power is paid at the finish: emptied after the prepare, it still makes the finish fail.
    arrange(robin, [](Hero& hero) { spendPower(hero, powerOf(hero), ServerFault); });
    EXPECT_EQ(robin.call("point.finish", "{}", reportOf(FirstStage, prepared)).rc(), 501);
    EXPECT_EQ(loadedProgress(robin, FirstStage)["playTimes"], 0);
    // An hour brings back enough power, and the fight prepared before the refusals can still be
    // finished.
    wait(Hour);
    EXPECT_EQ(robin.call("point.finish", "{}", reportOf(FirstStage, prepared)).rc(), 0);
}

TEST_F(StagesTest, PrepareNamesWhatIsLacking)
{
    const Client robin = player();
    const auto prepare = [&](int stage) { return robin.call("point.prepare", "code={}", stage).rc(); };
    EXPECT_EQ(prepare(12345), 506);
    EXPECT_EQ(robin.call("point.prepare", "code={}&friendId=77", FirstStage).rc(), 506);
    EXPECT_EQ(robin.call("point.activity.prepare", "code={}", CoinGig).rc(), 507);

    // An entry in the progress opens the boss, so the refusal is 507 and not the 503 of a closed
    // stage.
    arrange(robin, [](Hero& hero) { hero.state<Progress>().stages[FirstBoss] = {}; });
    EXPECT_EQ(prepare(FirstBoss), 507);
    arrange(robin, [](Hero& hero) {
        while (!isBagFull(hero))
            addPiece(hero, hero.tables.m_equipmentMap.front().code);
    });
    EXPECT_EQ(prepare(FirstStage), 502);
    // Leaves 3, one less than the fight costs. The bag is still full, so 501 also shows that power
    // is checked before room.
    arrange(robin, [](Hero& hero) { spendPower(hero, powerOf(hero) - 3, ServerFault); });
    EXPECT_EQ(prepare(FirstStage), 501);
}

TEST_F(StagesTest, WinningEachStageOnceLeadsThroughAWorldAndOpensItsRemix)
{
    const Client robin = player();
    Reply won;
    // Follows the `next` of each win instead of counting up. The boss's `next` is 60001001, which
    // lies past `FirstBoss` and ends the loop.
    for (int stage = FirstStage; stage <= FirstBoss; stage = std::stoi(won["next"]["code"].asString())) {
        won = robin.fight("point", stage);
        ASSERT_EQ(won.rc(), 0) << stage;
        EXPECT_EQ(won.data().has("hard"), stage == FirstBoss);
    }
    EXPECT_EQ(won["next"]["code"].asString(), "60001001");
    EXPECT_EQ(won["hard"]["code"].asString(), std::to_string(FirstHard));

    // The tally is read before the remix fight, so it holds only wins from the loop.
    arrange(robin, [](Hero& hero) {
        promote(hero, 10, 0);
        EXPECT_EQ(tallyToday(hero, Deeds::NormalStageWon).sum, 9);
    });
    // The client files "next" under the normal worlds.
    won = robin.fight("point", FirstHard);
    EXPECT_FALSE(won.data().has("next"));
    EXPECT_EQ(won["hard"]["code"].asString(), "61000002");
}

TEST_F(StagesTest, ASweepNeedsTheLevelAWinAndGradeSOrVip)
{
    const Client robin = player();
    const auto sweep = [&](int stage) { return robin.call("point.skip", "code={}", stage).rc(); };
    robin.fight("point", FirstStage);
    // The win had full marks, so only the level is lacking.
    EXPECT_EQ(sweep(FirstStage), 507);

    arrange(robin, [](Hero& hero) { promote(hero, 20, 0); });
    EXPECT_EQ(sweep(FirstStage), 0);
    // The win's fight alone: on a stage whose fights are not limited a sweep counts none, as the game shows it.
    EXPECT_EQ(loadedProgress(robin, FirstStage)["playTimes"], 1);
    EXPECT_EQ(sweep(SecondStage), 511);
    // 1500 keeps the win below grade S, which VIP 6 makes up for afterwards.
    robin.fight("point", SecondStage, {.oper = 1500});
    EXPECT_EQ(sweep(SecondStage), 510);
    arrange(robin, [](Hero& hero) { promote(hero, 20, 6); });
    EXPECT_EQ(sweep(SecondStage), 0);
}

TEST_F(StagesTest, ReviveCostsDiamondsAndNeedsAFight)
{
    const Client robin = player();
    EXPECT_EQ(robin.call("player.revive").rc(), 506);
    const Reply prepared = robin.call("point.prepare", "code={}", FirstStage);
    const int price = tables.intSetting("diaRevive");
    // Spends the purse down at an unchanging price until it no longer covers a revival. The
    // prepared fight outlasts all of them and can still be finished.
    for (int diamonds = robin.attribute("cny"); diamonds >= price; diamonds -= price)
        EXPECT_EQ(robin.call("player.revive")["cny"].asInt(), diamonds - price);
    EXPECT_EQ(robin.call("player.revive").rc(), 702);
    EXPECT_EQ(robin.call("point.finish", "{}", reportOf(FirstStage, prepared)).rc(), 0);
}

TEST_F(VeteranStagesTest, TriesRunOutCanBeBoughtAndComeBackAtMidnight)
{
    const Client veteran = player();
    const auto sweep = [&] { return veteran.call("point.skip", "code={}", FirstHard).rc(); };
    const auto useUpTries = [&] {
        // Tops up the power, so that the sweeps end for want of tries and not of power.
        arrange(veteran, [](Hero& hero) { addPower(hero, 100); });
        for (int i = 0; i < tables.m_pointNormalMap[FirstHard].playLimit; ++i)
            EXPECT_EQ(sweep(), 0);
        EXPECT_EQ(sweep(), 504);
    };
    // Nothing can be bought while there are tries left.
    EXPECT_EQ(veteran.call("point.buyInfo", "code={}", FirstHard).rc(), 513);

    // The VIP table sets how many purchases are allowed. Each restores all `playLimit` tries,
    // which the next round uses up again, and each has its own price: round 0 pays the price at 0,
    // round 1 the one at 1.
    for (int bought = 0; bought < tables.m_vipInfoMap[6].elitePoint; ++bought) {
        useUpTries();
        const int diamonds = veteran.attribute("cny");
        const int price = veteran.call("point.buyInfo", "code={}", FirstHard)["cny"].asInt();
        EXPECT_EQ(price, tables.nthPrice("pointResetCny", bought));
        EXPECT_EQ(veteran.call("point.buyLimit", "code={}", FirstHard)["cny"].asInt(), diamonds - price);
    }
    useUpTries();
    EXPECT_EQ(veteran.call("point.buyLimit", "code={}", FirstHard).rc(), 504);

    // The clock started at noon, so this is 23:59 and nothing has come back yet. A minute later
    // both the tries and the count of purchases start anew.
    wait(12 * Hour - Minute);
    EXPECT_EQ(sweep(), 504);
    wait(Minute);
    EXPECT_EQ(loadedProgress(veteran, FirstHard)["buyTimes"], 0);
    EXPECT_EQ(sweep(), 0);
}

TEST_F(VeteranStagesTest, AnActivityMapSharesItsTriesAndSellsThemOneByOne)
{
    const Client veteran = player();
    const auto sweep = [&] { return veteran.call("point.activity.skip", "code={}", CoinGig); };
    // Another stage of the same map: this fight and one sweep of `CoinGig` use up the tries that
    // they share.
    EXPECT_EQ(veteran.fight("point.activity", CoinGig + 1).rc(), 0);

    const Reply swept = sweep();
    EXPECT_EQ(swept["drops"][0]["count"].asInt(), 2200) << "VIP 6 adds a tenth";
    // A chest without content still takes its place, so those after it keep their numbers.
    EXPECT_FALSE(swept["drops"][3].has("type"));
    EXPECT_TRUE(swept["drops"][4].has("type")) << "the VIP chest is the fifth";
    EXPECT_EQ(sweep().rc(), 504);

    EXPECT_EQ(veteran.call("point.activity.buyLimit", "code={}", CoinGigMap).rc(), 0);
    // A purchase brings a single try here, not a full set as on the remix stage.
    EXPECT_EQ(sweep().rc(), 0);
    EXPECT_EQ(sweep().rc(), 504);
    arrange(veteran, [](Hero& hero) { spend(hero, ItemType::Cny, balance(hero, ItemType::Cny), ServerFault); });
    EXPECT_EQ(veteran.call("point.activity.buyLimit", "code={}", CoinGigMap).rc(), 514);
}

TEST_F(VeteranStagesTest, RankingsAreInOrderAndFollowABetterScore)
{
    const Client veteran = player();
    const Reply world = veteran.call("point.globalRank", "code={}", FirstElite);
    ASSERT_EQ(world["items"].size(), 20);
    for (int row = 1; row < 20; ++row)
        EXPECT_GE(world["items"][row - 1]["score"].asInt(), world["items"][row]["score"].asInt());
    EXPECT_EQ(veteran.call("point.globalRank", "code=60002023")["selfRank"].asInt(), -1);

    const Reply won = veteran.fight("point", FirstElite);
    const Reply friends = veteran.call("point.friendRank", "code={}", FirstElite);
    EXPECT_EQ(friends["items"].size(), veteran.call("friend.list").data().size() + 1);
    // The list holds the hero beside the friends. Places count from 1 and rows from 0, so place 1
    // is row 0.
    EXPECT_EQ(friends["selfRank"].asInt(), 1);
    EXPECT_EQ(friends["items"][0]["score"].asInt(), won["total"].asInt());
}

} // namespace
} // namespace qen::server
