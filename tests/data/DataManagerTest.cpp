/*
 * Exercises the store of the player's data: how the first server reply is rearranged, how later
 * calls change it, and how its lists are sorted. The fixture writes the static tables first and
 * then applies one large reply, since the arrangement looks up stage, equipment, skill and talent
 * codes in those tables. Most tests start from that state and change it through the store's own
 * methods, then compare codes, ids or whole sections. The sort rules and suit texts use tables
 * that their tests write themselves.
 */
#include "data/player/DataManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "tests/data/TableFixture.h"

namespace qen {
namespace {

// The largest 64-bit value. A double cannot tell it from the value one below, so an id that passes
// through floating point anywhere would match the wrong piece.
constexpr std::uint64_t HugeId = 18446744073709551615U;

// Some entries are meant to be dropped: stage 6999999 and equipment 404 have no table row, and
// equipment 99 has a body position outside the range. The first and last ids in "wears" belong to
// equipment 12 and 52. The second weapon carries stones 31 and 32 in its second and fourth slots.
constexpr const char* InitReply = R"({'rc':0,'data':{
    'player':{'nickname':'Mio','wears':[18446744073709551615,0,0,0,0,6]},
    'points':[{'code':'6000001'},{'code':'6000002'},{'code':'6000003'},{'code':'7000001'},{'code':'6999999'},
              {'code':'50001','grade':3}],
    'activityPoints':[{'code':'500','playTimes':1,'buyTimes':2},{'code':'501','playTimes':0,'buyTimes':0}],
    'equipments':[{'type':1,'id':2,'code':'13'},{'type':1,'id':18446744073709551614,'code':'14','slot':[0,31,0,32]},
                  {'type':1,'id':18446744073709551615,'code':'12','suit':1},{'type':1,'id':6,'code':'52','suit':1},
                  {'type':1,'id':7,'code':'404'},{'type':1,'id':8,'code':'99'}],
    'skills':[{'id':9,'code':'2003'},{'id':10,'code':'2001'}],
    'talents':{'attack':[{'cate':'2','code':'205'}]},
    'stuffs':[{'type':10,'id':20,'code':'10','amount':5},{'type':10,'id':21,'code':'9','amount':1}],
    'treasureBoxs':[{'type':13,'code':'71','amount':1},{'type':13,'code':'404','amount':1}],
    'treasureBoxKeys':[{'type':14,'code':'81','amount':2}],
    'soulstones':[{'id':32,'code':'9002','level':1},{'id':31,'code':'9001','level':1},{'id':33,'code':'1002','level':4}]}})";

/// One member of every entry, side by side.
std::string listed(JsonView list, const char* member = "code")
{
    std::vector<std::string> values;
    for (const JsonView entry : list)
        values.push_back(asCodeText(entry[member]));
    return fmt::format("{}", fmt::join(values, " "));
}

class PlayerState : public TableFixture {
protected:
    PlayerState()
    {
        table("point.csv", "code,type,world,map",
              {"6000001,1,1,101", "6000002,1,1,101", "6000003,1,1,102", "7000001,2,5,501"});
        table("activity_point.csv", "code,map", {"50002,500", "50001,500", "50003,502"});
        table("equipment.csv", "code,name,qlty,bodyPos",
              {"12,Pick,2,0", "13,Bow,3,0", "14,Axe,4,0", "52,Boots,2,5", "99,Tail,1,6"});
        table("skill_cate.csv", "code,belong", {"1000,0", "2000,0", "3000,1"});
        table("skill.csv", "code", {"1001", "1002", "2001", "2003", "3001", "4001"});
        table("talent_cate.csv", "code,page,initTalent", {"1,attack,101", "2,attack,201", "3,guard,301"});
        table("treasurebox.csv", "code,key", {"71,81", "72,82"});
        // This has to follow the tables, because the reply is joined with them while it is stored.
        EXPECT_TRUE(m_store.appendInitData(json(InitReply)));
    }

    std::string weapons() const { return listed(m_store.section("equipments")[0]); }

    DataManager m_store;
};

TEST_F(PlayerState, TheInitReplyIsArrangedForTheScreens)
{
    // Stages are grouped by world and map with the later code first; the type 2 stage goes under
    // 'hard' by world alone. Activity map 500 gets its stages from the table, in ascending order
    // although the table lists 50002 first. Map 501 has none there, so its points are null.
    EXPECT_EQ(m_store["points"], json(R"({
        '1':{'101':[{'code':'6000002'},{'code':'6000001'}],'102':[{'code':'6000003'}]},
        'hard':{'5':[{'code':'7000001'}]},
        'activity':{'500':{'playTimes':1,'buyTimes':2,'points':[50001,50002]},
                    '501':{'playTimes':0,'buyTimes':0,'points':null}}})"));
    // 50001 came in the same list as the normal stages and is kept apart, keyed by its code.
    EXPECT_EQ(m_store["activityPoints"], json("{'50001':{'code':'50001','grade':3}}"));
    // Of 2003 and 2001, which share a category, the higher one stays. Category 1000 has no learned
    // skill and gets its first one with id 0, while category 3000, whose "belong" is 1, is left
    // out.
    EXPECT_EQ(m_store["skills"], json("[{'id':0,'code':'1001'},{'id':9,'code':'2003'}]"));
    // A category without a learned talent is filled with its initial one, marked 'demo'. That also
    // creates the page 'guard', which the reply did not have.
    EXPECT_EQ(m_store["talents"], json(R"({'attack':[{'cate':'1','code':'101','demo':true},{'cate':'2','code':'205'}],
                                           'guard':[{'cate':'3','code':'301','demo':true}]})"));
    // One list for each body position from 0 to 5, present even when empty.
    EXPECT_EQ(m_store["equipments"].size(), 6U);
    // The worn piece leads in spite of its low quality, and the others follow from high quality to
    // low.
    EXPECT_EQ(weapons(), "12 14 13");
    // Four of the six pieces sent were kept. Boxes, keys, stuffs and stones do not count.
    EXPECT_EQ(m_store.getGoodsCount(), 4);
    EXPECT_EQ(listed(m_store["monsterSoul"]), "9 10");
    EXPECT_TRUE(m_store["fragments"].isNull());
}

TEST_F(PlayerState, OnlyAnAcceptedReplyChangesIt)
{
    // Refused are a non-zero 'rc', a missing 'data' and replies that are not objects.
    for (const char* reply : {"{'rc':5,'data':{}}", "{'rc':0}", "[]", "null"})
        EXPECT_FALSE(m_store.appendInitData(json(reply))) << reply;
    EXPECT_FALSE(m_store.appendData("attribute", json("{'rc':5}")));
    EXPECT_EQ(m_store.attribute("nickname").asString(), "Mio");

    EXPECT_TRUE(m_store.appendData("worldRank", json("{'rc':0,'data':[1]}")));
    EXPECT_EQ(m_store["worldRank"], json("[1]"));
    // A new initial reply starts the store afresh, so a section it does not carry disappears.
    m_store.appendInitData(json(InitReply));
    EXPECT_TRUE(m_store["worldRank"].isNull());
    m_store.clear();
    EXPECT_TRUE(m_store.isNUll());
}

TEST_F(PlayerState, SurvivesMembersOfAnyType)
{
    for (const char* junk : {"7", "'text'", "[1,'a',null,[],{'code':[]}]", "{'code':'12','type':1,'x':[2]}"}) {
        const Json::Value value = json(junk);
        Json::Value reply = json(InitReply);
        // Replaces the value of every member under 'data' with the same junk, then passes that
        // junk to the changing calls too. The last sample looks like real equipment but stands
        // where a list belongs.
        for (Json::Value& member : reply["data"])
            member = value;
        EXPECT_TRUE(m_store.appendInitData(reply));
        m_store.sortSoulByBag();
        m_store.subItem(value, 1);
        m_store.removeBagThingsByTypeCode(ItemType::Key, 0, 1);
        m_store.replaceEquipment(value);
        m_store.modifySoulStone(value);
        m_store.addSoulStone(value);
        m_store.removeEquipByIds(value);
        EXPECT_EQ(m_store.getACase(81), nullptr);
        EXPECT_EQ(m_store.getGoodsCount() + m_store.countSuit(0, 0), 0) << junk;
    }
}

TEST_F(PlayerState, StacksShrinkAndRunOut)
{
    // 5 - 3 leaves 2.
    m_store.subItem(json("{'type':10,'code':'10'}"), 3);
    EXPECT_EQ(m_store.amountOf(ItemType::MonsterSoul, 10), 2);
    // An id that is not held does not fall back to the code, and type 4 with code 10 does not
    // touch this stack. The 2 therefore becomes 1 through the call after them alone.
    m_store.subItem(json("{'type':10,'id':404,'code':'10'}"), 1);
    m_store.subItem(json("{'type':4,'code':'10'}"), 1);
    m_store.removeBagThingsByTypeCode(ItemType::MonsterSoul, 10, 1);
    EXPECT_EQ(m_store.amountOf(ItemType::MonsterSoul, 10), 1);
    m_store.subItem(m_store.findById("monsterSoul", 21), 1); // The store's own entry, gone before the call ends.
    EXPECT_EQ(listed(m_store["monsterSoul"]), "10");

    // The table pairs box 71 with key 81, and both are held. Box 72 needs key 82, which the player
    // lacks.
    ASSERT_NE(m_store.getKeyByCase(71), nullptr);
    EXPECT_EQ(codeOf(*m_store.getACase(81)), 71);
    EXPECT_EQ(m_store.getKeyByCase(72), nullptr);
    // Taking 5 from a stack of 2 removes the entry and leaves no negative amount.
    m_store.subItem(*m_store.getKeyByCase(71), 5);
    EXPECT_EQ(m_store.getKeyByCase(71), nullptr);
}

TEST_F(PlayerState, RemoveMatchesByIdThenCodeThenValue)
{
    Json::Value list = json("[{'id':1,'code':'5'},{'id':2,'code':'5'},{'code':'6'},{'code':'6'},3,4,3]");
    EXPECT_EQ(DataManager::findIndexOfValue(list, "code", "6"), 2);
    // The argument refers into the list being changed, so remove must not depend on it after
    // erasing. The first call matches id 1 and spares the other entry with code '5'. The second
    // has no id and takes both entries with code '6'. The third is a bare 3 and takes both of
    // them.
    DataManager::remove(list, list[0]);
    DataManager::remove(list, list[1]);
    DataManager::remove(list, list[1]);
    EXPECT_EQ(list, json("[{'id':2,'code':'5'},4]"));
    EXPECT_EQ(DataManager::findIndexOfValue(list, "code", "6"), -1);
}

TEST_F(PlayerState, EquipmentIsTrackedByEveryBitOfItsId)
{
    EXPECT_TRUE(m_store.isWeared(m_store.findEquipment(HugeId)));
    EXPECT_FALSE(m_store.isWeared(m_store.findEquipment(HugeId - 1)));
    // Equipment 12 and 52 are both worn, of quality 2 and with 'suit' 1.
    EXPECT_EQ(m_store.countSuit(2, Suit::Piece), 2);

    m_store["attribute"]["wears"][0] = 0;
    // The entry has no id, and "wears" is full of zeros for empty places; a missing id must not
    // match those.
    EXPECT_FALSE(m_store.isWeared(json("{'code':'12'}")));
    // With nothing worn in this list any more, quality alone gives 4, 3, 2.
    m_store.resortEquipments(0);
    EXPECT_EQ(weapons(), "14 13 12");

    Json::Value reforged = m_store.findEquipment(HugeId).value();
    reforged["code"] = "14";
    reforged["level"] = 9;
    // The piece is found by its id, so a changed code is no obstacle. It now ties with the other
    // 14 in quality, and level 9 puts it in front.
    m_store.replaceEquipment(reforged);
    EXPECT_EQ(idOf(m_store["equipments"][0][0]), HugeId);

    m_store.removeBagThingsByTypeId(ItemType::Equipment, HugeId);
    EXPECT_EQ(weapons(), "14 13");
    // Ids 2 and 6 lie in different body position lists, so the removal has to search beyond the
    // weapons.
    m_store.removeEquipByIds(json("[2,6]"));
    EXPECT_EQ(m_store.getGoodsCount(), 1);
    // Equipment is not a stack: the piece goes even with an amount of 0.
    m_store.subItem(m_store.findEquipment(HugeId - 1), 0);
    EXPECT_EQ(m_store.getGoodsCount(), 0);
}

TEST_F(PlayerState, SoulStones)
{
    // Stone 31 is already held, so no second entry appears.
    m_store.addSoulStone(json("{'id':31,'code':'9009'}"));
    m_store.sortSoulByBag();
    EXPECT_EQ(listed(m_store["soulstones"], "id"), "31 33 32") << "mounted first; a fourth slot does not count";

    // The 'code' in the change is not taken over: the stone is still listed as 9002. Its new level
    // 5 moves it ahead of the stone with level 4, which it followed before.
    m_store.modifySoulStone(json("{'id':32,'code':'1','level':5,'exp':70}"));
    m_store.addSoulStone(json("{'id':30,'code':'9003'}"));
    m_store.removeSoulStoneByIds(json("[31]"));
    m_store.sortSoulByBag();
    EXPECT_EQ(listed(m_store["soulstones"]), "9003 9002 1002");
    m_store.removeBagThingsByTypeId(ItemType::SoulStone, 32);
    m_store.sortSoulByID();
    EXPECT_EQ(listed(m_store["soulstones"], "id"), "30 33");
}

TEST_F(PlayerState, SuitTexts)
{
    InfoMap::getInstance().addOne("suit_have_n,%d: ");
    table("effects_desc.csv", "type,desc,dataType", {"1,Atk +%d,0", "2,Crit +%.1f%%,1"});
    // Effect 404 has no description and vanishes from the texts. In the second row the plain list
    // has two effects and the improved one has one, so the two cannot be paired by position alone.
    table("equipment_suit_effect.csv", "qlty,size,effects,updateEffects",
          {"2,2,{1:10|404:1},{1:15}", "2,4,{2:25|1:7},{2:40}", "1,2,{1:1},{1:2}"});
    table("equipment_suit_recipe.csv", "qlty,bodyPos,name,updateName", {"2,5,Tuned ,Master "});

    // Three pieces reach the step for 2 but not the one for 4, hence the two colours. The flag
    // selects the improved effects, and data type 1 is shown in tenths, so 40 becomes 4.0%.
    EXPECT_EQ(DataManager::getSuitDesc(2, 3, true), "[#FFEA00]2: Atk +15[#]\n[#c8dbff]4: Crit +4.0%[#]\n");
    // Quality 1 gives no text although the table has a row for it.
    EXPECT_EQ(DataManager::getSuitDesc(1, 6, false), "");
    // The brackets hold improved minus plain: 15 - 10 = 5, and 40 - 25 = 15, shown as 1.5%. "Atk
    // +7" has no improved counterpart and shows +0.
    EXPECT_EQ(DataManager::getSuitUpdateDesc(2), "[#c8dbff]2: Atk +10[#][#9cff00](+5)[#]\n"
                                                 "[#c8dbff]4: Crit +2.5%[#][#9cff00](+1.5%)[#]\n"
                                                 "[#c8dbff]4: Atk +7[#][#9cff00](+0)[#]\n");
    EXPECT_EQ(DataManager::getEquipFullName(json("{'code':'52','suit':1}")), "Tuned Boots");
    EXPECT_EQ(DataManager::getEquipFullName(json("{'code':'52','suit':2}")), "Master Boots");
}

TEST_F(PlayerState, EveryRuleSortsItsList)
{
    table("equipment.csv", "code,qlty,bodyPos,score", {"1,3,0,5", "2,3,0,9", "3,4,0,1", "4,5,1,1", "5,3,0,5"});
    table("skillbook.csv", "code,qlty", {"1,2", "2,4"});
    table("fragment.csv", "code,itemType,size,sellCoins", {"1,1,5,10", "2,2,5,900", "3,15,5,10", "4,1,5,20"});
    table("almighty.csv", "code,itemType,qlty", {"1,2,5", "2,1,1", "3,2,3"});
    for (const char* name : {"swap.csv", "shop.csv", "recharge.csv", "exchange.csv"})
        table(name, "code,index,fixed", {"1,3,1", "2,1,3", "3,2,2"});
    const char* byIndex = "[{'code':'2'},{'code':'3'},{'code':'1'}]";
    // Codes are compared as text here, from high to low, which puts "9" before "11" and "11"
    // before "10".
    const char* byCodeText = "[{'code':'9'},{'code':'11'},{'code':'10'}]";

    using D = DataManager;
    // Rules work down a chain of keys. For equipment, code 3 leads by quality and code 2 by score;
    // the three entries with code 1 differ in attach and level, and code 5 goes before the plain 1
    // when the rest is equal. The book with the huge id must precede id 2, so ids need their full
    // 64 bits here as well.
    const std::pair<D::SortRule, const char*> inOrder[] = {
        {&D::equipmentSortRule,
         "[{'code':'3'},{'code':'2'},{'code':'1','attach':1},{'code':'1','level':99},{'code':'5'},{'code':'1'}]"},
        {&D::skillbookSortRule,
         "[{'code':'2','id':1},{'code':'1','id':18446744073709551615},{'code':'1','id':2},{'code':'404'}]"},
        {&D::fragSortRule, "[{'code':'1','amount':5},{'code':'2','amount':5},{'code':'3'},{'code':'4'},{'code':'1','id'"
                           ":2},{'code':'1','id':1},{'code':'2'}]"},
        {&D::almightysRule, "[{'code':'2'},{'code':'1'},{'code':'3'}]"},
        {&D::monsterSoulSortRule, byCodeText},
        {&D::BoxKeyRule, byCodeText},
        {&D::powerPointRule, byCodeText},
        {&D::skillsSortRule, "[{'code':'10'},{'code':'9'}]"},
        {&D::sortRuleForBoxResult,
         "[{'type':1,'code':'3'},{'type':1,'code':'2'},{'type':1,'code':'5'},{'type':1,'code':'1'},{'type':1,'code':'4'"
         "},{'type':2,'code':'2'},{'type':2,'code':'1'},{'type':4}]"},
        {&D::rewardsSortRule, "[{'type':2,'code':'9'},{'type':2,'code':'10'},{'type':10,'code':'99'}]"},
        {&D::sortRuleForActivityChange, byIndex},
        {&D::shopPropRule, byIndex},
        {&D::rechargeSortRule, byIndex},
        {&D::shopBlackRule, byIndex},
        {&D::rankingSortRule, "[{'index':2},{'index':10}]"},
        {&D::sortRuleForServerList, "[{'name':'3#Bay'},{'name':'12#Alley'}]"},
    };
    for (const auto& [rule, text] : inOrder) {
        Json::Value expected = json(text);
        Json::Value list;
        // Feeds the list in backwards, so a sort that does nothing fails.
        for (int index = static_cast<int>(expected.size()) - 1; index >= 0; --index)
            list.append(expected[index]);
        m_store.sort(list, rule);
        // Drops the extra member that the sort may leave on an entry, as the expected list has
        // none.
        for (Json::Value& entry : list)
            entry.removeMember("hashcode");
        EXPECT_EQ(list, expected) << text;
        // A rule answers true for equal entries, meaning "may stay in front". std::sort requires
        // false there, so these rules must not be handed to it directly.
        EXPECT_TRUE((m_store.*rule)(expected[0], expected[0])) << "equal keys, in " << text;
    }
}

} // namespace
} // namespace qen
