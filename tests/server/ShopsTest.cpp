/*
 * Plays a shopper against the server: goods, recharges, season tickets, VIP gifts, lottery draws
 * and the secret shop. The tests set one hero's purse to an exact amount, send a request as a
 * client would and compare the code and balance in the reply, so a price that is off by one
 * diamond shows. A code of 0 means success. Limits in time are crossed by moving the simulated
 * clock.
 */
#include "data/Items.h"
#include "engine/io/Files.h"
#include "server/hero/Deeds.h"
#include "server/hero/Gear.h"
#include "server/hero/Rewards.h"
#include "server/hero/SeasonTicket.h"
#include "server/hero/Wallet.h"
#include "tests/server/SandboxTest.h"

#include <algorithm>

namespace qen::server {
namespace {

constexpr int DebutPack = 80000001;
constexpr int HoneyTea = 80000004;
constexpr int TouringPack = 80000103;
constexpr int OneBook = 70000007;
constexpr int TenBooks = 70000008;

class ShopsTest : public SandboxTest {
protected:
    // The base class has built the sandbox and `robin` has logged in before this body runs, so the
    // hero is there to be raised.
    ShopsTest()
    {
        arrange(robin, [](Hero& hero) { hero.identity().level = 20; });
    }

    // Leaves a balance of exactly `amount`: the old balance is spent first, since earning alone
    // would add to it.
    void own(ItemType currency, int amount) const
    {
        arrange(robin, [=](Hero& hero) {
            spend(hero, currency, balance(hero, currency), ServerFault);
            earn(hero, currency, amount);
        });
    }
    int buy(int code, int amount = 1) const { return robin.call("shop.buy", "code={}&amount={}", code, amount).rc(); }
    Reply draw(int code) const { return robin.call("lottery.reward", "code={}", code); }
    int tip(const char* name) const { return robin.call("player.tips")[name].asInt(); }

    // Stays 0 when nothing was drawn, so an empty draw fails where a 4 is expected.
    int bestQuality(const Reply& drawn) const
    {
        int best = 0;
        for (const JsonView reward : drawn["rewards"])
            best = std::max(best, describeItem(tables, typeOf(reward), codeOf(reward)).qlty);
        return best;
    }

    // Returns the order for further checks. It counts as paid only once the clock has moved on by
    // a second, hence one check that must fail and one that must succeed.
    std::string recharge(int pack) const
    {
        std::string order = robin.call("order.create", "code={}", pack)["orderId"].asString();
        EXPECT_FALSE(robin.call("order.check", "orderId={}", order)["success"].asBool());
        wait(Second);
        EXPECT_TRUE(robin.call("order.check", "orderId={}", order)["success"].asBool());
        return order;
    }

    const Client robin = player();
};

TEST_F(ShopsTest, GoodsKeepTheirLimits)
{
    const ShopItem& tea = tables.m_shopItemMap[HoneyTea];
    own(ItemType::Cny, tea.unitPrice() - 1);
    EXPECT_EQ(buy(HoneyTea), 906);

    own(ItemType::Cny, 5000);
    // An amount over the limit is refused whole: the next line can still buy the full limit.
    EXPECT_EQ(buy(HoneyTea, tea.buyLimit + 1), 907);
    EXPECT_EQ(buy(HoneyTea, tea.buyLimit), 0);
    EXPECT_EQ(robin.attribute("cny"), 5000 - tea.unitPrice() * tea.buyLimit);
    EXPECT_EQ(buy(HoneyTea), 907);
    EXPECT_EQ(buy(TouringPack), 911);
    EXPECT_EQ(buy(DebutPack, 2), 109);
    EXPECT_EQ(buy(DebutPack), 0);

    arrange(robin, [](Hero& hero) { hero.identity().vip = 1; });
    EXPECT_EQ(buy(HoneyTea), 0);
    EXPECT_EQ(buy(HoneyTea), 907);

    // A day renews the tea's limit but not the debut pack's, which has also left the list.
    wait(Day);
    EXPECT_EQ(buy(HoneyTea), 0);
    EXPECT_EQ(buy(DebutPack), 907);
    EXPECT_EQ(indexOfCode(robin.call("shop.info").data(), DebutPack), -1);
}

TEST_F(ShopsTest, AnOrderIsCreditedOnceAndOnlyToItsOwner)
{
    const Recharge& pack = tables.m_rechargeMap[90000003];
    own(ItemType::Cny, 0);
    EXPECT_EQ(tip("firstRecharge"), 1);
    const std::string order = recharge(pack.code);
    EXPECT_TRUE(robin.call("order.check", "orderId={}", order)["success"].asBool());
    EXPECT_FALSE(player("Sam").call("order.check", "orderId={}", order)["success"].asBool());
    // The first recharge pays three times the pack. Neither the repeated check nor Sam's adds to
    // it.
    EXPECT_EQ(robin.attribute("cny"), 3 * pack.cny);
    EXPECT_EQ(tip("firstRecharge"), 0);

    recharge(pack.code);
    // The second recharge pays the pack once and its discount, which makes 3 + 1 packs. The
    // recharge total below leaves the extras out and stands at two packs.
    EXPECT_EQ(robin.attribute("cny"), 4 * pack.cny + pack.discount);
    EXPECT_EQ(robin.call("vip.info")["rechargeCny"].asInt(), 2 * pack.cny);
}

TEST_F(ShopsTest, SeasonTicketsAddUp)
{
    recharge(90000001);
    wait(10 * Day);
    recharge(90000001);
    // Ten days are gone and 50 are left, so the two tickets make 60: the second extends the first
    // instead of replacing it.
    arrange(robin, [](Hero& hero) { EXPECT_EQ(seasonTicketDays(hero), 50); });
}

TEST_F(ShopsTest, AVipGiftSellsOnceToThoseWhoReachedIt)
{
    EXPECT_EQ(robin.call("vip.buyGift", "level=1").rc(), 2901);
    recharge(90000002);
    // The recharge that opened the gift also paid diamonds, which have to go before 906 can show.
    own(ItemType::Cny, 0);
    EXPECT_EQ(robin.call("vip.buyGift", "level=1").rc(), 906);
    own(ItemType::Cny, 1000);
    EXPECT_EQ(robin.call("vip.buyGift", "level=0").rc(), 109);
    EXPECT_EQ(robin.call("vip.buyGift", "level=1").rc(), 0);
    EXPECT_EQ(robin.call("vip.buyGift", "level=1").rc(), 2902);
}

TEST_F(ShopsTest, AFreeDrawComesBackAfterItsCooldown)
{
    own(ItemType::Cny, 0);
    EXPECT_EQ(tip("lottery"), 2);
    EXPECT_EQ(draw(TenBooks).rc(), 901);
    EXPECT_EQ(draw(OneBook).rc(), 0);
    EXPECT_EQ(tip("lottery"), 1);

    wait(robin.call("lottery.info")["lotteryInfos"][1]["remainFree"].asInt64() - Minute);
    EXPECT_EQ(draw(OneBook).rc(), 901);
    // Both waits together are a second less than `remainFree`, and the draw is free by then.
    wait(Minute - Second);
    EXPECT_EQ(draw(OneBook).rc(), 0);
}

TEST_F(ShopsTest, EveryTenthDrawAndEveryTenDrawHasAPrize)
{
    own(ItemType::Cny, 100'000);
    for (int round = 0; round < 5; ++round) {
        for (int left = 9; left > 0; --left) {
            ASSERT_EQ(robin.call("lottery.info")["lotteryInfos"][1]["remainTimes"].asInt(), left);
            draw(OneBook);
        }
        // The ten-draw brings its own prize and leaves the count of the single draws alone: the
        // one after it is still the tenth and has its prize too.
        EXPECT_GE(bestQuality(draw(TenBooks)), 4);
        EXPECT_GE(bestQuality(draw(OneBook)), 4);
    }
    arrange(robin, [](Hero& hero) { EXPECT_EQ(tallyEver(hero, Deeds::DrawMade).sum, 100); });
}

TEST_F(ShopsTest, DrawsAreRefusedWithoutMoneyOrRoom)
{
    own(ItemType::Coins, 0);
    EXPECT_EQ(draw(70000003).rc(), 902);
    EXPECT_EQ(draw(70000001).rc(), 903);
    arrange(robin, [](Hero& hero) {
        grant(hero, std::vector{SubItem{ItemType::Equipment, 10100000, bagLimit(hero)}});
    });
    EXPECT_EQ(draw(70000005).rc(), 910);
    EXPECT_EQ(draw(OneBook).rc(), 0);
}

TEST_F(ShopsTest, TheDrawsOnlyGiveThingsThatExist)
{
    int items = 0;
    Row::forEach(Files::installDir() + "served/config/lottery_pool.csv", [&](const Row& row) {
        std::vector<SubItem> pool;
        row.get("items", pool);
        for (const SubItem& item : pool) {
            EXPECT_TRUE(isAmountOnly(item.type) || describeItem(tables, item.type, item.code).known) << item.code;
            ++items;
        }
    });
    // Without this a file that yields no items would pass.
    EXPECT_GT(items, 0);
}

TEST_F(ShopsTest, TheSecretShopSellsEachOfferOnceUntilItIsDealtAnew)
{
    constexpr int Tea = 81000001;
    const auto buyTea = [&] { return robin.call("exchange.buy", "code={}", Tea).rc(); };
    EXPECT_EQ(tip("exchange"), 1);
    const Reply stock = robin.call("exchange.info");
    EXPECT_EQ(stock["exchanges"].size(), 8);
    EXPECT_EQ(tip("exchange"), 0);
    EXPECT_EQ(buyTea(), 921);
    own(ItemType::WhitePowder, 1000);
    EXPECT_EQ(buyTea(), 0);
    EXPECT_EQ(buyTea(), 920);

    // A rune goes before diamonds.
    own(ItemType::Sign3, 1);
    // Exactly the price of one refresh: the first takes the rune and leaves the diamonds, the
    // second takes them all, and the third finds neither.
    own(ItemType::Cny, robin.call("exchange.refreshInfo")["cny"].asInt());
    EXPECT_GT(robin.call("exchange.refresh")["player"]["cny"].asInt(), 0);
    // The default of -1 keeps a missing field from passing as 0.
    EXPECT_EQ(robin.call("exchange.refresh")["player"]["cny"].asInt(-1), 0);
    EXPECT_EQ(robin.call("exchange.refresh").rc(), 906);
    EXPECT_EQ(buyTea(), 0);

    wait(stock["remainTime"].asInt64());
    EXPECT_EQ(tip("exchange"), 1);
    robin.call("exchange.info");
    EXPECT_EQ(buyTea(), 0);
}

} // namespace
} // namespace qen::server
