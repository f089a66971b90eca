/*
 * Hands reward replies in JSON to the reward routines and reads the player's sections afterwards,
 * with no screen involved. Stackable goods merge with the entry of the same code, pieces of
 * equipment are told apart by their id and filed under their body position, and currencies change
 * through the player part of a reply. The small equipment table made by the fixture decides the
 * position and order of the pieces.
 */
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "data/Items.h"
#include "tests/data/TableFixture.h"

namespace qen {
namespace {

class RewardRoutineTest : public TableFixture {
protected:
    // Both codes belong to body position 2, which is why the tests look at equipments[2]. Code 2
    // has the higher qlty and score.
    RewardRoutineTest() { table("equipment.csv", "code,bodyPos,qlty,score", {"1,2,1,10", "2,2,3,50"}); }
};

TEST_F(RewardRoutineTest, ARewardMergesIntoItsStack)
{
    struct Case {
        const char* section;
        const char* before;
        const char* reward;
        int amount;
        bool isNew;
    };
    // The amount of a reward is the new total and not an increase: 4 and a reward of 9 give 9. An
    // amount of 0 or none means one more, so 4 becomes 5 and an empty list gets 1. A new entry is
    // marked as new, and an entry that was there keeps its mark as it was. A null section is
    // turned into a list.
    for (const Case& c : std::initializer_list<Case>{
             {"monsterSoul", "[{'code':'7','amount':4}]", "{'type':10,'code':'7','amount':0}", 5, false},
             {"monsterSoul", "[{'code':'7','amount':4}]", "{'type':10,'code':'7','amount':9}", 9, false},
             {"monsterSoul", "[]", "{'type':10,'code':'7'}", 1, true},
             {"fragments", "[{'code':'7','amount':1,'newGoods':true}]", "{'type':12,'code':'7','amount':3}", 3, true},
             {"fragments", "[{'code':'7','amount':1}]", "{'type':12,'code':'7','amount':3}", 3, false},
             {"skillBooks", "[{'id':5,'code':'7','amount':1}]", "{'type':2,'id':5,'code':'7','amount':2}", 2, false},
             {"case", "null", "{'type':13,'code':'7','amount':2}", 2, true},
             {"key", "[{'code':'7','amount':1}]", "{'type':14,'code':'7','amount':2}", 2, false},
             {"almightys", "[]", "{'type':15,'code':'7','amount':6}", 6, true},
             {"powerMedicines", "[{'code':'7','amount':1}]", "{'type':16,'code':'7','amount':4}", 4, false},
         }) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.reward);
        player()[c.section] = json(c.before);
        PublicUtility::dealWithRewards(json(c.reward));
        const JsonView list = player().section(c.section);
        // Asserted because the lines below read the first entry. A second one would mean that the
        // reward did not merge.
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list[0]["amount"].asInt(), c.amount);
        EXPECT_EQ(list[0]["newGoods"].asBool(), c.isNew);
    }
}

TEST_F(RewardRoutineTest, EquipmentNeverStacksAndIsSortedIntoItsBodyPosition)
{
    PublicUtility::recevieReward(json("{'rewards':[{'type':1,'code':'1','id':11},{'type':1,'code':'1','id':12},"
                                      "{'type':1,'code':'2','id':13},{'type':1,'code':'404','id':14}]}"));
    const JsonView list = player().section("equipments")[2];
    // Four pieces were sent, but code 404 has no row in the table and is dropped. The two of code
    // 1 stay apart because their ids differ.
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(player().getGoodsCount(), 3);
    // Piece 13 came third and stands first, since its code has the better row in the table.
    EXPECT_EQ(list[0]["id"].asInt(), 13);
    EXPECT_TRUE(list[0]["newGoods"].asBool());
}

TEST_F(RewardRoutineTest, APieceThatTheBagHoldsAlreadyIsNotAddedTwice)
{
    // As when a day's refresh has brought the piece before the Retry of the reward that granted it.
    player()["equipments"] = json("[[],[],[{'code':'1','id':11,'newGoods':true}]]");
    PublicUtility::dealWithRewards(json("{'type':1,'code':'1','id':11,'level':2}"));
    // The same code with another id is another piece. The reward before it, with id 11, only
    // updated the piece that was there.
    PublicUtility::dealWithRewards(json("{'type':1,'code':'1','id':12}"));
    const JsonView list = player().section("equipments")[2];
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(player().getGoodsCount(), 2);
    // Looked up by id, so that the test does not depend on the order of two equal codes.
    EXPECT_EQ(list[indexOfId(list, 11)]["level"].asInt(), 2);
    EXPECT_TRUE(list[indexOfId(list, 11)]["newGoods"].asBool());
}

TEST_F(RewardRoutineTest, CurrenciesComeOnlyWithThePlayer)
{
    player()["attribute"] = json("{'coins':100}");
    // A reply without a player part leaves the coins at 100, although its reward arrives.
    grantRewards(json("{'reward':{'type':13,'code':'7','amount':1}}"));
    EXPECT_EQ(player().amountOf(ItemType::Case, 7), 1);
    EXPECT_EQ(player().attribute("coins").asInt(), 100);

    grantRewards(json("{'rewards':[{'type':4,'count':50}],'player':{'coins':150}}"));
    // The player part sets the coins to 150. Adding the reward's 50 on top would give 200. The
    // gain itself goes to attadd, from which showRewardsAnim takes what it shows.
    EXPECT_EQ(player().attribute("coins").asInt(), 150);
    EXPECT_EQ(player().section("attadd")["coins"].asInt(), 50);
}

} // namespace
} // namespace qen
