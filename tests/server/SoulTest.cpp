/*
 * Tests how a veteran's soul stones are hunted, fed to each other and set into equipment. Stones
 * and empty purses are arranged directly in the hero, while the action under test goes through the
 * client's calls. Some refusals are followed by a new count of the stones, since a refused call
 * must change nothing.
 */
#include "server/hero/Gear.h"
#include "server/hero/Stones.h"
#include "server/hero/Wallet.h"
#include "tests/server/SandboxTest.h"

namespace qen::server {
namespace {

class SoulTest : public VeteranTest {
protected:
    // Adds a stone without a hunt, so that a test can choose its code. The id comes out through
    // the captured reference.
    Id giveStone(int code) const
    {
        Id id = 0;
        arrange(m_hero, [&](Hero& hero) { id = addStone(hero, code).id; });
        return id;
    }

    void spendAll(ItemType currency) const
    {
        arrange(m_hero, [&](Hero& hero) { spend(hero, currency, balance(hero, currency), ServerFault); });
    }

    int stoneCount() const { return m_hero.call("player.getInit")["soulstones"].size(); }

    const Client m_hero = player();
};

TEST_F(SoulTest, AHuntCostsTheGroundsPriceAndLeadsOnOrBack)
{
    const int stones = stoneCount();
    int farthest = 0;
    for (int hunts = 0; hunts < 20; ++hunts) {
        const int ground = m_hero.attribute("huntPos");
        const int coins = m_hero.attribute("coins");
        const Reply reply = m_hero.call("soulstone.hunt");
        const int next = reply["player"]["huntPos"].asInt();
        // The price is that of the ground the hunt started on, not of the one it leads to.
        EXPECT_EQ(reply["player"]["coins"].asInt(), coins - tables.m_soulStoneHuntMap[ground].coins);
        // From ground 2, say, a hunt leads to 3 or back to 0. Either is allowed each time, so
        // `farthest` only asks that one of the 20 led on.
        EXPECT_TRUE(next == 0 || next == ground + 1);
        farthest = std::max(farthest, next);
    }
    EXPECT_GT(farthest, 0);
    EXPECT_EQ(stoneCount(), stones + 20);

    spendAll(ItemType::Coins);
    EXPECT_EQ(m_hero.call("soulstone.hunt").rc(), 2402);
    EXPECT_EQ(stoneCount(), stones + 20);
}

TEST_F(SoulTest, TenHuntsNeedOnlyOneFreePlace)
{
    // Leaves one place below the limit. Room is checked for the batch and not for each drop: ten
    // drops come, and the next batch is refused.
    arrange(m_hero, [&](Hero& hero) {
        while (std::ssize(hero.state<Stones>().all) < tables.intSetting("maxSoulstone") - 1)
            addStone(hero, tables.m_soulStoneMap.front().code);
    });
    EXPECT_EQ(m_hero.call("soulstone.huntBatch")["drops"].size(), 10);
    EXPECT_EQ(m_hero.call("soulstone.huntBatch").rc(), 2404);
}

TEST_F(SoulTest, AJumpWithoutRunesCostsDiamondsAndOnlyLeadsForwards)
{
    spendAll(ItemType::Sign1);
    spendAll(ItemType::Cny);
    EXPECT_EQ(m_hero.call("soulstone.repos").rc(), 2403);
    // One diamond over the price, so the 1 left shows the exact cost. The second jump is refused
    // with 2405, not with the 2403 of an empty purse.
    arrange(m_hero, [&](Hero& hero) { earn(hero, ItemType::Cny, tables.intSetting("huntCny") + 1); });
    const Reply jump = m_hero.call("soulstone.repos");
    EXPECT_EQ(jump["pos"].asInt(), 3);
    EXPECT_EQ(jump["player"]["cny"].asInt(), 1);
    EXPECT_EQ(m_hero.call("soulstone.repos").rc(), 2405);
}

TEST_F(SoulTest, DevouringPassesOnAllExperienceOrChangesNothing)
{
    const SoulStone& kind = tables.m_soulStoneMap.front();
    const SoulStone& best = tables.m_soulStoneMap.back();
    const Id eater = giveStone(kind.code);
    const Id fed = giveStone(kind.code);
    // `fed` takes in a stone first, so that it carries more than its own base experience.
    EXPECT_EQ(m_hero.call("soulstone.devour", "id={}&devourIds={}", fed, giveStone(kind.code)).rc(), 0);

    const int stones = stoneCount();
    // A stone may not devour itself, and one bad id refuses the whole list: `fed` is valid in both
    // calls and has to survive them.
    EXPECT_EQ(m_hero.call("soulstone.devour", "id={0}&devourIds={1},{0}", eater, fed).rc(), 109);
    EXPECT_EQ(m_hero.call("soulstone.devour", "id={}&devourIds={},1", eater, fed).rc(), 2411);
    EXPECT_EQ(stoneCount(), stones);
    // One base for `fed` itself and one for the stone it had devoured.
    EXPECT_EQ(m_hero.call("soulstone.devour", "id={}&devourIds={}", eater, fed)["exp"].asInt(), 2 * kind.baseExp);

    const Reply feast = m_hero.call("soulstone.devour", "id={}&devourIds={},{},{}", eater, giveStone(best.code),
                                    giveStone(best.code), giveStone(best.code));
    EXPECT_EQ(feast["level"].asInt(), tables.intSetting("soulstoneMaxLevel"));
    EXPECT_EQ(m_hero.call("soulstone.devour", "id={}&devourIds={}", eater, giveStone(kind.code)).rc(), 2413);
}

TEST_F(SoulTest, AStoneFitsOneOpenSlotOfItsKindAndMakesTheHeroStronger)
{
    Piece worn;
    Id ungraded = 0;
    arrange(m_hero, [&](Hero& hero) {
        worn = *wornPieces(hero).front();
        ungraded = addPiece(hero, worn.code).id;
    });
    const std::vector<int>& slots = tables.m_equipmentMap[worn.code].slot;
    const auto stoneFor = [&](int effectType) {
        return giveStone(std::ranges::find(tables.m_soulStoneMap, effectType, &SoulStone::effectType)->code);
    };
    const auto embed = [&](Id piece, int slot, Id stone) {
        return m_hero.call("equipment.soulstone.embed", "id={}&slot={}&soulstoneId={}", piece, slot, stone);
    };
    const auto pryOff = [&] { return m_hero.call("equipment.soulstone.pryoff", "id={}&slot=0", worn.id).rc(); };

    // The veteran wears a stone in slot 0. It comes off before the might is read, so that the gain
    // further down is due to the new stone alone.
    EXPECT_EQ(pryOff(), 0);
    EXPECT_EQ(pryOff(), 2417);
    const int might = m_hero.attribute("fc");
    const Id stone = stoneFor(slots.front());
    EXPECT_EQ(embed(worn.id, 0, stoneFor(slots.front() == 1 ? 2 : 1)).rc(), 2416);
    EXPECT_EQ(embed(worn.id, 3, stone).rc(), 109);
    // The stone is of the slot's kind, so the refusal is due to the slot: a newly added piece does
    // not have its last one open.
    EXPECT_EQ(embed(ungraded, static_cast<int>(slots.size()) - 1, stoneFor(slots.back())).rc(), 2415);
    EXPECT_EQ(embed(worn.id, 0, stone)["slot"][0].asUInt64(), stone);
    EXPECT_GT(m_hero.attribute("fc"), might);
    EXPECT_EQ(embed(worn.id, 0, stone).rc(), 2412);
    EXPECT_EQ(m_hero.call("soulstone.devour", "id={}&devourIds={}", stoneFor(1), stone).rc(), 2412);
}

} // namespace
} // namespace qen::server
