/*
 * Fills a hero's bag directly on the server and then sells, equips, merges and opens its contents
 * through the HTTP services. `give` hands back the id that the service calls need, and `owned`
 * reads the remaining amount from the hero itself, so a wrong reply cannot hide a wrong stock.
 * Refusals are tried before the call that succeeds, and the amounts checked at the end also prove
 * that those refusals took nothing.
 */
#include "data/Items.h"
#include "server/hero/Gear.h"
#include "server/hero/Rewards.h"
#include "server/hero/Stacks.h"
#include "server/hero/Wallet.h"
#include "tests/server/SandboxTest.h"

namespace qen::server {
namespace {

constexpr int GoldGloves = 10500005;
constexpr int SabreShard = 50200000;
constexpr int BronzeCase = 12900001;
constexpr int BronzeKey = 12910001;
constexpr int Crate = 12900003;

class BagTest : public SandboxTest {
protected:
    // The id leaves the callback through a captured local, so `arrange` has to run the callback
    // before it returns.
    Id give(ItemType type, int code, int amount = 1) const
    {
        Id id = 0;
        arrange(robin, [&](Hero& hero) { id = idOf(grant(hero, SubItem{type, code, amount})); });
        return id;
    }

    int owned(ItemType type, int code) const
    {
        int amount = 0;
        arrange(robin, [&](Hero& hero) { amount = amountOf(hero, type, code); });
        return amount;
    }

    const Client robin = player();
};

TEST_F(BagTest, EveryKindOfStackSellsAtItsPriceAndOnlyThroughItsOwnService)
{
    const std::tuple<const char*, ItemType, int> kinds[] = {
        {"skillbook.sell", ItemType::SkillBook, 21000008},         {"stuff.sell", ItemType::MonsterSoul, 16000002},
        {"fragment.sell", ItemType::Fragment, SabreShard},         {"treasurebox.sell", ItemType::Case, BronzeCase},
        {"treasureboxkey.sell", ItemType::Key, BronzeKey},         {"almighty.sell", ItemType::Almighty, 15100002},
        {"powermedicine.sell", ItemType::PowerMedicine, 11990004},
    };
    for (const auto& [service, type, code] : kinds) {
        SCOPED_TRACE(service);
        // Three are given and two are sold, so one must remain. If a refused call took even one,
        // the last check would fail.
        const Id id = give(type, code, 3);
        const int coins = robin.attribute("coins");
        // Tries a service meant for another kind. Keys are sent to `stuff.sell`, because the key
        // service used for the other kinds is their own.
        EXPECT_EQ(robin.call(type == ItemType::Key ? "stuff.sell" : "treasureboxkey.sell", "id={}&amount=1", id).rc(),
                  330);
        EXPECT_EQ(robin.call(service, "id={}&amount=4", id).rc(), 331);
        EXPECT_EQ(robin.call(service, "id={}&amount=-1", id).rc(), 109);
        EXPECT_EQ(robin.call(service, "id={}&amount=2", id).rc(), 0);
        EXPECT_EQ(robin.attribute("coins"), coins + 2 * describeItem(tables, type, code).sellCoins);
        EXPECT_EQ(owned(type, code), 1);
    }
}

TEST_F(BagTest, AnEquipmentSellsForWhatItsDescriptionPromises)
{
    const Id id = give(ItemType::Equipment, GoldGloves);
    EXPECT_EQ(robin.call("equipment.equip", "id={}", id).rc(), 308);
    // The level is set directly, so no strengthening cost enters the coin balance. This must come
    // before the snapshot, whose sale price for the gloves is compared with the real gain.
    arrange(robin, [&](Hero& hero) { findPiece(hero, id)->level = 5; });

    const Reply before = robin.call("player.getInit");
    const JsonView gloves = before["equipments"][indexOfId(before["equipments"], id)];
    const Reply sale = robin.call("equipment.sell", "id={}", id);
    const auto gain = [&](const char* name) { return sale["player"][name].asInt() - before["player"][name].asInt(); };
    const Equipment& record = tables.m_equipmentMap[GoldGloves];
    EXPECT_GT(gloves["sellCoins"].asInt(), 0);
    // The gain has two parts: a base amount from the table and the amount that the hero's own list
    // quotes for this piece at its level.
    EXPECT_EQ(gain("coins"), record.baseSellCoins + gloves["sellCoins"].asInt());
    EXPECT_EQ(gain("mgp"), record.baseSellMgps + gloves["sellMgps"].asInt());
    EXPECT_EQ(gain("whitePowder"), toInt(record.whitePowder));
    // The piece is gone, so selling the same id again is refused and cannot pay twice.
    EXPECT_EQ(robin.call("equipment.sell", "id={}", id).rc(), 330);
}

TEST_F(BagTest, ABulkSaleSparesWornAndStrengthenedPiecesAndOtherQualities)
{
    // Clears out what the new hero already has of this quality. Otherwise those pieces would
    // appear in the second sale and its size would not be 1.
    robin.call("equipment.sellBatch", "qlty=1");
    const Id worn = give(ItemType::Equipment, WhiteBlade);
    const Id strengthened = give(ItemType::Equipment, WhiteBlade);
    const Id spare = give(ItemType::Equipment, WhiteBlade);
    give(ItemType::Equipment, GoldGloves);
    arrange(robin, [&](Hero& hero) {
        // Empties the first slot beforehand. A piece pushed out of it by the blade would lie
        // unworn in the bag and could be sold along with the spare one.
        removePiece(hero, hero.state<Gear>().worn[0]);
        findPiece(hero, strengthened)->level = 2;
    });
    EXPECT_EQ(robin.call("equipment.equip", "id={}", worn)["wears"][0].asUInt64(), worn);

    const Reply sale = robin.call("equipment.sellBatch", "qlty=1");
    // Stops the test here on a wrong size, before the first entry is read.
    ASSERT_EQ(sale["selled"].size(), 1);
    EXPECT_EQ(sale["selled"][0].asUInt64(), spare);
}

TEST_F(BagTest, AMergeNeedsBothFragmentsAndCoins)
{
    const Fragment& shard = tables.m_fragmentMap[SabreShard];
    // Starts one fragment short of a merge. Two more make `size + 1`, so a merge that takes `size`
    // leaves exactly one, provided the two refusals took none.
    const Id id = give(ItemType::Fragment, SabreShard, shard.size - 1);
    EXPECT_EQ(robin.call("fragment.merge", "id={}", id).rc(), 302);

    give(ItemType::Fragment, SabreShard, 2);
    // Spends the whole balance, so the fragments suffice and the coins alone are missing. The
    // exact price is granted next, which is why the balance ends at 0.
    arrange(robin, [](Hero& hero) { spend(hero, ItemType::Coins, balance(hero, ItemType::Coins), ServerFault); });
    EXPECT_EQ(robin.call("fragment.merge", "id={}", id).rc(), 332);

    give(ItemType::Coins, SubItem::NoCode, shard.mergeCoins);
    const Reply merged = robin.call("fragment.merge", "id={}", id);
    EXPECT_EQ(codeOf(merged["reward"]), shard.itemCode);
    EXPECT_EQ(merged["player"]["coins"].asInt(), 0);
    EXPECT_EQ(owned(ItemType::Fragment, SabreShard), 1);
}

TEST_F(BagTest, LockedBoxesTakeAKeyEachAndCratesGiveTheirWholeList)
{
    const Id cases = give(ItemType::Case, BronzeCase, 3);
    give(ItemType::Key, BronzeKey, 2);
    // Three boxes but two keys: the request is refused as a whole instead of opening two. The next
    // call still finds both keys and all three boxes, and leaves one box and no key.
    EXPECT_EQ(robin.call("treasurebox.autoOpen", "amount=3&id={}", cases).rc(), 1801);
    const Reply opened = robin.call("treasurebox.autoOpen", "amount=2&id={}", cases);
    // Adds up the counts rather than the entries, so two equal finds reported as one entry still
    // make 2.
    int finds = 0;
    for (const JsonView reward : opened["rewards"])
        finds += reward["count"].asInt();
    EXPECT_EQ(finds, 2);
    EXPECT_EQ(asCode(opened["key"]), BronzeKey);
    EXPECT_EQ(owned(ItemType::Case, BronzeCase), 1);
    EXPECT_EQ(owned(ItemType::Key, BronzeKey), 0);

    const Reply crates = robin.call("treasurebox.autoOpen", "amount=2&id={}", give(ItemType::Case, Crate, 2));
    EXPECT_FALSE(crates.data().has("key"));
    // Two crates are opened, yet the list is as long as the table says for one. Equal rewards are
    // joined by raising their count, not by repeating entries.
    EXPECT_EQ(crates["rewards"].size(), tables.m_treasureBoxMap[Crate].size);
    EXPECT_EQ(crates["rewards"][0]["count"].asInt(), 6);
}

} // namespace
} // namespace qen::server
