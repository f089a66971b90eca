/*
 * Checks the rules for a hero's power, rewards, levels, daily records and battle figures. Some
 * tests call services as a client does; others run the server's functions on the stored hero
 * inside arrange, which saves the hero afterwards, so that later calls see the change. Time is
 * simulated, and wait moves it on at once. The last test feeds a veteran's data to the client's
 * own DataManager to see that it can read them.
 */
#include "data/player/DataManager.h"
#include "engine/io/Files.h"
#include "server/hero/Deeds.h"
#include "server/hero/Figures.h"
#include "server/hero/Gear.h"
#include "server/hero/Learning.h"
#include "server/hero/Levels.h"
#include "server/hero/Power.h"
#include "server/hero/Rewards.h"
#include "server/hero/Stacks.h"
#include "server/hero/Stones.h"
#include "server/hero/Wallet.h"
#include "tests/server/SandboxTest.h"

namespace qen::server {
namespace {

using HeroTest = SandboxTest;

TEST_F(HeroTest, PowerComesBackByTheClockUpToTheLimit)
{
    const Client robin = player();
    const Time step = tables.intSetting("powerCountDown") * Second;
    const int limit = tables.m_playerBaseMap[1].powerLimit;
    // A day at full power must not count in advance. The recovery starts when the 10 points are
    // spent.
    wait(Day);
    arrange(robin, [](Hero& hero) { spendPower(hero, 10, ServerFault); });

    // Two whole steps bring back 2 of the 10 points, so 8 are missing, and 30 seconds of the third
    // step are already over.
    wait(2 * step + 30 * Second);
    const Reply partly = robin.call("player.recover");
    EXPECT_EQ(partly["power"].asInt(), limit - 8);
    EXPECT_EQ(partly["dtime"].asInt(), step / Second - 30);
    // Only the rest of the third step. The point arrives because asking in between did not start
    // the wait again.
    wait(step - 30 * Second);
    EXPECT_EQ(robin.attribute("power"), limit - 7) << "the begun wait counts";

    // Far more than the 7 missing points need, so the total has to stop at the limit.
    wait(Day);
    const Reply full = robin.call("player.recover");
    EXPECT_EQ(full["power"].asInt(), limit);
    EXPECT_TRUE(full["full"].asBool());
}

TEST_F(HeroTest, PowerIsSoldAFewTimesADay)
{
    const Client robin = player();
    // Empties the power first: buying at full power is refused with 908, and from zero the new
    // power equals the amount bought.
    const auto buyWhenEmpty = [&] {
        arrange(robin, [](Hero& hero) { spendPower(hero, powerOf(hero), ServerFault); });
        return robin.call("recoverpower.buy");
    };
    EXPECT_EQ(robin.call("recoverpower.buy").rc(), 908);
    for (int bought = 0; bought < tables.intSetting("buyPowerMaxTimes"); ++bought) {
        // Asked before buying, as the offer gives the price of the next purchase and the number
        // already made today.
        const Reply offer = robin.call("recoverpower.info");
        const int diamonds = robin.attribute("cny");
        const Reply purchase = buyWhenEmpty();
        EXPECT_EQ(offer["times"].asInt(), bought);
        EXPECT_EQ(purchase["cny"].asInt(), diamonds - offer["cny"].asInt());
        EXPECT_EQ(purchase["power"].asInt(), tables.intSetting("buyPowerAmount"));
    }
    EXPECT_EQ(buyWhenEmpty().rc(), 907);
    // A new day allows purchases again, so the refusal changes from 907, no more today, to 906,
    // too few diamonds.
    wait(Day);
    arrange(robin, [](Hero& hero) { spend(hero, ItemType::Cny, balance(hero, ItemType::Cny), ServerFault); });
    EXPECT_EQ(buyWhenEmpty().rc(), 906);
}

TEST_F(HeroTest, RewardsCarryTheGainAndTheNewTotal)
{
    arrange(player(), [](Hero& hero) {
        const SubItem books{ItemType::SkillBook, 21000001, 2};
        // Four rewards: one for each grant of books and one for each of the two pieces. The books
        // share a stack, so the second reward has the same id, a gain of 2 and a total of 4; the
        // pieces get ids of their own.
        const Json::Value rewards = grant(hero, {books, books, {ItemType::Equipment, 10100000, 2}});
        ASSERT_EQ(rewards.size(), 4U);
        EXPECT_EQ(rewards[1]["id"], rewards[0]["id"]);
        EXPECT_EQ(rewards[1]["count"], 2);
        EXPECT_EQ(rewards[1]["amount"], 4);
        EXPECT_NE(rewards[3]["id"], rewards[2]["id"]);

        // Takes 2 + 2 books, the whole stack. An emptied stack is removed and does not stay with a
        // count of 0.
        charge(hero, {books, books}, ServerFault);
        EXPECT_TRUE(hero.state<Stacks>().all.empty());
        EXPECT_THROW(charge(hero, {books}, ServerFault), Refusal);
    });
}

TEST_F(HeroTest, LevelsFollowExperienceAndVipFollowsRecharges)
{
    arrange(player(), [](Hero& hero) {
        const auto& levels = hero.tables.m_playerBaseMap;
        EXPECT_FALSE(gainExp(hero, levels[2].exp - 1));
        // Together with the first gain this makes the needs of levels 2 and 3 plus 5, since -1 + 6
        // = 5. Both levels are passed in one go and 5 points are left over.
        EXPECT_TRUE(gainExp(hero, levels[3].exp + 6));
        EXPECT_EQ(std::pair(hero.level(), hero.identity().exp), std::pair(3, 5));
        // Level 50 is the last, and experience beyond it is dropped.
        gainExp(hero, 100'000'000);
        EXPECT_EQ(std::pair(hero.level(), hero.identity().exp), std::pair(50, 0));

        // Recharges add up: one short of the third rank's sum gives VIP 2, and a single diamond
        // more gives VIP 3.
        countRecharge(hero, hero.tables.m_vipInfoMap[3].cny - 1);
        EXPECT_EQ(hero.identity().vip, 2);
        countRecharge(hero, 1);
        EXPECT_EQ(hero.identity().vip, 3);
    });
}

TEST_F(HeroTest, DeedsAndCountersKnowTheirDays)
{
    const Client robin = player();
    for (const int combo : {30, 80, 50}) {
        // Waits before recording, so the last round, with a combo of 50, still counts as today.
        wait(Day);
        arrange(robin, [&](Hero& hero) {
            record(hero, Deeds::Combo, combo);
            ++hero.daily("visits");
            ++hero.lifetime("visitsEver");
        });
    }
    arrange(robin, [](Hero& hero) {
        const int today = dayOf(hero.now);
        EXPECT_EQ(tallyEver(hero, Deeds::Combo).best, 80);
        EXPECT_EQ(tallyToday(hero, Deeds::Combo).best, 50);
        // Both end days are included: 30 + 80 = 110.
        EXPECT_EQ(tallyBetween(hero, Deeds::Combo, today - 2, today - 1).sum, 110);
        EXPECT_EQ(hero.daily("visits"), 1);
        EXPECT_EQ(hero.lifetime("visitsEver"), 3);
    });
}

TEST_F(HeroTest, FiguresCountWhatIsWornMountedAndLearnt)
{
    const Client robin = player();
    arrange(robin, [](Hero& hero) {
        Piece& foil = addPiece(hero, 10100000);
        foil.level = 2;
        foil.attach = 1;
        EXPECT_EQ(figuresOf(hero).stats.atk, 100) << "in the bag it adds nothing";
        wear(hero, foil);
        // 100 of the hero's own and 27 from the foil.
        EXPECT_EQ(figuresOf(hero).stats.atk, 127) << "(4 x 1 + 20) x 1.125";
        foil.slots[0] = addStone(hero, 4101).id;
        // The stone adds 5, and the talent below adds 6 more.
        EXPECT_EQ(figuresOf(hero).stats.atk, 132);
        hero.state<Talents>().reached[3101] = 31011;
        EXPECT_EQ(figuresOf(hero).stats.atk, 138);
        hero.state<Skills>().chosen = learnSkill(hero, 22003001).id;
    });
    // The service has to reach the same figures as figuresOf, and to pass on the buffs of the
    // chosen skill.
    const Reply prepared = robin.call("point.prepare", "code=60000001");
    EXPECT_EQ(prepared["player"]["atk"].asInt(), 138);
    EXPECT_EQ(toJsonText(prepared["skill"]["buffs"].value()), R"([{"param":8,"target":1,"type":12}])");
}

TEST_F(HeroTest, ASuitNeedsEnoughPiecesOfOneQuality)
{
    arrange(player(), [](Hero& hero) {
        const auto wearSuit = [&](int code, Suit suit) {
            Piece& piece = addPiece(hero, code);
            piece.suit = suit;
            wear(hero, piece);
        };
        wearSuit(10200000, Suit::Upgraded);
        wearSuit(10300001, Suit::Upgraded);
        // Two suits alone are not enough, as 10200000 and 10300001 differ in quality. The next
        // piece matches the first, and the effects begin.
        EXPECT_EQ(figuresOf(hero).effects, Effects{});
        wearSuit(10200002, Suit::Built);
        EXPECT_EQ(figuresOf(hero).effects, (Effects{{11, 3}}));
        wearSuit(10200001, Suit::Upgraded);
        EXPECT_EQ(figuresOf(hero).effects, (Effects{{11, 5}, {31, 3}}));

        // The hero's own 1000 hp and those of the worn pieces, without the suit. The effect {11,
        // 5} then adds 5 percent, rounded down.
        int bareHp = 1000;
        for (const Piece* piece : wornPieces(hero))
            bareHp += statsOf(hero.tables, *piece).hp;
        EXPECT_EQ(figuresOf(hero).stats.hp, bareHp * 105 / 100);
    });
}

TEST_F(VeteranTest, HasSomethingForEveryScreenInTheShapesTheClientReads)
{
    const Client veteran = player();
    // The client's side is set up in this process, so the reply is read by the code that the game
    // itself uses.
    StaticData::getInstance().loadData(Files::installDir() + "served/config/");
    DataManager state;
    ASSERT_TRUE(state.appendInitData(veteran.call("player.getInit").json));

    for (const char* section : {"skillBooks", "monsterSoul", "fragments", "case", "key", "almightys", "powerMedicines",
                                "soulstones", "activityPoints"})
        EXPECT_FALSE(state[section].empty()) << section;
    EXPECT_EQ(state["attribute"]["level"], 40);
    EXPECT_EQ(state["attribute"]["vip"], 6);
    // Member names come sorted, so the order of this list is fixed.
    EXPECT_EQ(state["points"].getMemberNames(), (std::vector<std::string>{"101", "102", "103", "activity", "hard"}));
    EXPECT_EQ(state["points"]["103"]["1031"][0]["grade"], 0);
    EXPECT_FALSE(state["talents"]["1"][0].isMember("demo"));
    // The client must find the worn piece first in each group.
    for (const Json::Value& pieces : state["equipments"])
        EXPECT_TRUE(state.isWeared(pieces[0]));

    const Reply guide = veteran.call("guide.get");
    EXPECT_EQ(guide["pointGuide"].asInt(), 200199);
    EXPECT_EQ(guide["levelGuide"].asInt(), 4099);
    const Reply card = veteran.call("player.view", "id={}", veteran.call("friend.list")[0]["id"].asUInt64());
    EXPECT_EQ(card["wears"].size(), 6);
    EXPECT_TRUE(card["skill"].isObject());
    const Reply marquee = veteran.call("marquee.info");
    EXPECT_EQ(marquee[1]["type"].asInt(), 2);
}

} // namespace
} // namespace qen::server
