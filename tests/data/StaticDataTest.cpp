/*
 * Checks how CSV files become records: a test writes small tables, loads them and reads the result
 * through tables(). Each table() call loads the whole configuration again, so files written
 * earlier in the test are read along with the latest one. Where two rows share a key, the
 * expectations rest on the first one winning.
 */
#include "data/Items.h"
#include "tests/data/TableFixture.h"

namespace qen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Configuration = TableFixture;

TEST_F(Configuration, ReadsRecordsByColumnName)
{
    // The rows with codes 1 and 2 stand where the types and meanings of the columns go, so they
    // make no records. Code 7 comes twice, and so does the name column; the first of each counts.
    writeFile("stuff.csv",
              "code,icon,name,name,sellCoins\n1,no,no\n2,no,no\n7,a.png,First,Other,40\n7,b.png,Second\n3\n");
    StaticData::getInstance().loadData();

    const auto& souls = tables().m_monsterSoulMap;
    EXPECT_EQ(souls.size(), 2);
    EXPECT_EQ(souls[7].name, "First");
    EXPECT_EQ(souls[7].sellCoins, 40);
    EXPECT_EQ(souls[7].qlty, 7) << "a missing column reads the first cell";
    EXPECT_EQ(souls.front().code, 3);
    EXPECT_EQ(souls[3].name, "") << "a short row reads as empty cells";
    EXPECT_EQ(souls.find(1), nullptr);
    EXPECT_EQ(souls[1].code, 0);
}

TEST_F(Configuration, ALoadReplacesEverythingInItsOwnInstanceOnly)
{
    // These two files have no header: the first cell is the key and the fourth the value.
    writeFile("server_global.csv", "SkipLevelLimit,x,y,10\nSkipLevelLimit,x,y,20\nshort,x\n");
    writeFile("battle.csv", "other,,,{1}\nreviveCny,,,{10|20|40}\n");
    table("task.csv", "code", {"1", "2"});
    StaticData server;
    server.loadData(Files::writableDir());

    table("task.csv", "code", {"2"});
    EXPECT_FALSE(tables().m_taskMap.contains(1));
    EXPECT_TRUE(server.m_taskMap.contains(1));
    EXPECT_EQ(tables().intSetting("SkipLevelLimit"), 10);
    EXPECT_EQ(tables().setting("short") + tables().setting("absent"), "");
    EXPECT_EQ(tables().revivePrice(2), 40);
    EXPECT_EQ(tables().revivePrice(3), std::nullopt);

    // The blank line takes the header's place, which leaves 5 in the first row for records. As a
    // missing column reads the first cell, 5 would become a code if an empty header were not a
    // case of its own.
    writeFile("task.csv", "\ncode\n-\n5\n");
    StaticData::getInstance().loadData();
    EXPECT_TRUE(tables().m_taskMap.empty()) << "a table without a header has no records";
}

TEST_F(Configuration, GradesOpenAnEquipmentsSlots)
{
    table("equipment.csv", "code,atk,sourcePoints", {"301,12.5,{0}", "302,1,{0|101}"});
    // The key is code * 100 + attach, so 301 with 1 gives 30101. Slots 1, 1, 2, 3 leave the attach
    // values 0, 2 and 3, where a new slot appears. For 2000000000 the product no longer fits in 32
    // bits, and the load has to get past that row.
    table("equipment_attach.csv", "code,attach,slot,equipment,atk",
          {"301,0,1,2,12.5", "301,1,1,1", "301,2,2", "301,3,3", "999,0,1", "2000000000,1,1"});

    EXPECT_THAT(tables().m_equipmentMap[301].attachList, ElementsAre(0, 2, 3));
    EXPECT_FALSE(tables().m_equipmentMap.contains(999));
    EXPECT_EQ(tables().m_equipmentMap[301].atk, 12);
    EXPECT_EQ(tables().m_equipmentAttachMap[30100].atk, 12.5F);
    EXPECT_FALSE(tables().m_equipmentAttachMap[30100].equipment);
    EXPECT_TRUE(tables().m_equipmentAttachMap[30101].equipment);
    EXPECT_THAT(tables().m_equipmentMap[301].sourcePoints, IsEmpty());
    EXPECT_THAT(tables().m_equipmentMap[302].sourcePoints, ElementsAre(0, 101));
}

TEST_F(Configuration, ComputedKeysCanCollide)
{
    // 2 * 10 + 3 and 1 * 10 + 13 both give 23. The soul stones join their digits as text instead:
    // 5 and 10 give "510", while 12 with 3 meets 1 with 23 at "123".
    table("periodrank_reward.csv", "type,index,mail", {"2,3,1", "1,13,2"});
    table("soulstone_update.csv", "code,level,exp", {"12,3,1", "1,23,2", "5,10,3"});
    EXPECT_EQ(tables().m_periodrankRewardMap[23].mail, 1);
    EXPECT_EQ(tables().m_soulStoneUpdateMap["123"].exp, 1);
    EXPECT_EQ(tables().m_soulStoneUpdateMap["510"].exp, 3);
}

TEST_F(Configuration, FindsAStageInAnyOfThreeTables)
{
    table("point.csv", "code,type,index", {"1,2,4"});
    table("activity_point.csv", "code,type,index,power", {"1,9,9,9", "2,9,2,6"});
    table("challenge_point.csv", "code,type,index,power,coinsPoint", {"2,9", "3,5,9,9,2"});

    const auto shape = [](int code) {
        const PointBase* stage = tables().getPointByCode(code);
        return stage ? std::vector{stage->type, stage->index, stage->power} : std::vector<int>();
    };
    // Codes 1 and 2 are each in two tables, which shows the order of the search: point, activity,
    // challenge. The type tells the table, not the cell, and the two 9s of stage 3 stay out of its
    // index and power.
    EXPECT_THAT(shape(1), ElementsAre(2, 4, 0));
    EXPECT_THAT(shape(2), ElementsAre(3, -1, 6));
    EXPECT_THAT(shape(3), ElementsAre(4, 0, 0));
    EXPECT_THAT(shape(4), IsEmpty());
    EXPECT_EQ(tables().m_pointActivityMap[2].activityIndex, 2);
    EXPECT_EQ(tables().m_pointChallengeMap[3].challengeType, 5);
    EXPECT_TRUE(tables().m_pointChallengeMap[3].coinsPoint);
}

TEST_F(Configuration, RoundSkillsKeepRoundsAndEffectsAsBits)
{
    table("roundskill.csv", "code,triggerRound,effectType", {"1,{1|3|32},4", "2,{0|33|-1},33"});
    // Round n sets bit n - 1, so 1, 3 and 32 give 1 + 4 + 0x80000000. Numbers outside 1 to 32 set
    // no bit.
    EXPECT_EQ(tables().m_roundSkillMap[1].triggerRound, 0x80000005U);
    EXPECT_EQ(tables().m_roundSkillMap[1].effectType, 8U);
    EXPECT_EQ(tables().m_roundSkillMap[2].triggerRound | tables().m_roundSkillMap[2].effectType, 0U);
}

TEST_F(Configuration, SkillsAndFragmentsBorrowTheirLooks)
{
    table("skill_cate.csv", "code,name,icon,qlty", {"1000,Riff,riff.png,4"});
    table("skill.csv", "code,cate", {"1002,1000", "2001,2000"});
    table("skillbook.csv", "code,name,icon,qlty", {"5,Book,book.png,3"});
    // Fragment 8 keeps its own name and takes icon and quality from the book it points to.
    // Fragment 9 points to itself, so the lookup has to end there instead of going round.
    table("fragment.csv", "code,name,itemType,itemCode", {"8,Page,2,5", "9,Loop,12,9"});

    const auto looks = [](const char* item) {
        const ItemFacts facts = describeItem(json(item));
        return fmt::format("{} {} {} {}", facts.known, facts.name, facts.icon, facts.qlty);
    };
    EXPECT_EQ(looks("{'type':0,'code':'1002'}"), "true Riff riff.png 4");
    EXPECT_EQ(looks("{'type':0,'code':'2001'}"), "false   0");
    EXPECT_EQ(looks("{'type':12,'code':'8'}"), "true Page book.png 3");
    EXPECT_EQ(looks("{'type':12,'code':'9'}"), "true Loop  0");
}

} // namespace
} // namespace qen
