/*
 * Checks the rules behind raising equipment, skills and talents: what a step costs, what it would
 * give and what stands in its way. The fixtures write small tables and a player whose means just
 * cover the first step, and a test then takes something away or adds a rival choice. Plans are
 * built from the player's state at that moment, so a test that changes the player builds a new
 * plan to see the effect.
 */
#include "core/GameManager.h"
#include "data/Items.h"
#include "growth/forge/ForgePlans.h"
#include "growth/skill/SkillRules.h"
#include "growth/talent/TalentPage.h"
#include "tests/data/TableFixture.h"

#include <fmt/format.h>

namespace qen {
namespace {

class ForgePlansTest : public TableFixture {
protected:
    // The player can just afford the first steps of piece 7: a level up costs 150 coins and all 20
    // mgp, a grade up all 500 coins and both monster souls.
    ForgePlansTest()
    {
        writeFile("server_global.csv", "name,meaning,type,value\nequipmentMaxAttach,,int,2\n");
        table("equipment.csv", "code,qlty,bodyPos,atk,baseAtk,updateCoins,updateMgps", {"7,3,0,10,3,100,10"});
        table("equipment_update.csv", "level,atk,coins,mgps", {"2,1.5,1.5,2", "10,2,2,2"});
        table("equipment_attach.csv", "code,attach,updateLimit,levelLimit,atk,def,coins,equipment,stuffs",
              {"7,0,5,1,1.2,1.05,0,0,0", "7,1,8,10,1.3,1,500,1,{10:60:2}", "7,2,9,20,1.5,1,900,0,0"});
        table("almighty.csv", "code,itemType,qlty", {"31,2,3", "32,1,2", "33,1,3"});
        player()["attribute"] = json("{'level': 10, 'coins': 500, 'mgp': 20, 'wears': [4, 0, 0, 0, 0, 0]}");
        player()["monsterSoul"] = json("[{'type': 10, 'id': 9, 'code': '60', 'amount': 2}]");
    }

    // The defaults make a fresh piece at level 1, with no grade and no suit; the id tells
    // otherwise equal pieces apart.
    static Json::Value piece(int id, int level = 1, int attach = 0, int suit = 0)
    {
        return json(fmt::format("{{'type': 1, 'code': '7', 'id': {}, 'level': {}, 'attach': {}, 'suit': {}}}", id,
                                level, attach, suit));
    }
};

TEST_F(ForgePlansTest, PreviewsCutFractionsOffInSinglePrecision)
{
    const LevelUpPlan plan(piece(1));
    EXPECT_EQ(plan.next[0], 21);
    // 100 updateCoins times the factor 1.5 of level 2.
    EXPECT_EQ(plan.coins, 150);
    // In single precision 1.05 is stored as about 1.04999995, so the bonus comes to 4.99999
    // percent and is cut to 4. Double precision would give 5 here.
    EXPECT_EQ(bonusOf(GradeUpPlan(piece(1)).present)[2], 4);
}

TEST_F(ForgePlansTest, TheLevelLimitComesBeforeMelodyAndMelodyBeforeCoins)
{
    EXPECT_EQ(LevelUpPlan(piece(1)).obstacle, "");
    player()["attribute"]["coins"] = 149;
    EXPECT_EQ(LevelUpPlan(piece(1)).obstacle, "strengthen_coins_not_enough");
    player()["attribute"]["mgp"] = 19;
    // Coins are still at 149, so both are short and mgp is the one told.
    EXPECT_EQ(LevelUpPlan(piece(1)).obstacle, "strengthen_mgp_not_enough");
    // Level 5 is the updateLimit of grade 0. The piece is not full, because a higher grade would
    // let it go on; grade 2 at level 9 has no grade after it.
    EXPECT_EQ(LevelUpPlan(piece(1, 5)).obstacle, "strengthen_level_not_enough");
    EXPECT_FALSE(LevelUpPlan(piece(1, 5)).full);
    EXPECT_TRUE(LevelUpPlan(piece(1, 9, 2)).full);
}

TEST_F(ForgePlansTest, AFullPieceIsCheckedForMoneyOnlyAndTheLastShortageIsTold)
{
    player()["attribute"]["level"] = 20;
    // Level 9 is the limit of grade 2 as well, yet no level obstacle is told, since the piece is
    // full.
    EXPECT_EQ(LevelUpPlan(piece(1, 9, 2)).obstacle, "");
    player()["attribute"]["coins"] = 0;
    EXPECT_EQ(LevelUpPlan(piece(1, 9, 2)).obstacle, "strengthen_coins_not_enough");
    EXPECT_EQ(GradeUpPlan(piece(1, 9, 2)).obstacle, "greadeup_coin_not_enough");
    // Exactly the 900 coins in the row of grade 2 are enough.
    player()["attribute"]["coins"] = 900;
    EXPECT_EQ(GradeUpPlan(piece(1, 9, 2)).obstacle, "");

    // Coins, then the hero's level, then the materials: each shortage found overrides the one before.
    player()["attribute"]["coins"] = 0;
    player()["attribute"]["level"] = 10;
    // The figures come from the row of the next grade: from grade 1 to 2 it takes 900 coins and
    // hero level 20, but no materials. With the level met, the shortage of coins shows again.
    EXPECT_EQ(GradeUpPlan(piece(1, 8, 1)).obstacle, "level_not_enough");
    player()["attribute"]["level"] = 20;
    EXPECT_EQ(GradeUpPlan(piece(1, 8, 1)).obstacle, "greadeup_coin_not_enough");
    // Grade 1 asks for a twin, which the empty bag lacks, and that hides the shortage of coins.
    EXPECT_EQ(GradeUpPlan(piece(1)).obstacle, "greadeup_item_not_enough");
}

TEST_F(ForgePlansTest, ASuitIsShortOfMaterialsBeforeItIsShortOfCoins)
{
    table("equipment.csv", "code,qlty,bodyPos,name", {"7,3,0,Edge"});
    // The recipe names end in a space, because they are put straight before the name of the piece.
    table("equipment_suit_recipe.csv", "qlty,bodyPos,name,stuffs,coins,updateName,updateStuffs,updateCoins",
          {"3,0,Rock ,{10:60:2},400,Metal ,{10:60:3},600"});

    const SuitPlan build(piece(1));
    EXPECT_EQ(build.name, "Rock Edge");
    EXPECT_EQ(build.obstacle, "");
    const SuitPlan upgrade(piece(1, 1, 0, 1));
    EXPECT_EQ(upgrade.name, "Metal Edge");
    EXPECT_EQ(upgrade.coins, 600);
    // The upgrade needs 3 souls and 600 coins where the player has 2 and 500; the materials are
    // told first.
    EXPECT_EQ(upgrade.obstacle, "suit_stuff_not_enough");

    player()["attribute"]["coins"] = 399;
    EXPECT_EQ(SuitPlan(piece(1)).obstacle, "strengthen_coins_not_enough");
    player()["monsterSoul"] = Json::arrayValue;
    // A material that the bag lacks entirely still gets its entry, with 0 of 2, so that the screen
    // can show what is needed.
    const SuitPlan stoneless(piece(1));
    EXPECT_EQ(stoneless.obstacle, "suit_stuff_not_enough");
    ASSERT_EQ(stoneless.materials.size(), 1U);
    EXPECT_EQ(stoneless.materials.front().have, 0);
    EXPECT_EQ(stoneless.materials.front().need, 2);
}

TEST_F(ForgePlansTest, AMissingTwinIsShownWithTheFiguresOfItsRecord)
{
    // The bag holds no equipment at all, so the item shown is made up from the table's record, at
    // level 1.
    const GradeUpPlan plan(piece(1));
    ASSERT_FALSE(plan.materials.empty());
    EXPECT_EQ(plan.materials.front().have, 0);
    EXPECT_EQ(plan.materials.front().item["atk"].asInt(), 10);
    EXPECT_EQ(plan.materials.front().item["level"].asInt(), 1);
}

TEST_F(ForgePlansTest, AGradeUpPrefersASpareTwinToAUniversalItem)
{
    Json::Value& blades = player()["equipments"][0];
    // None of these may be used up: 4 is worn, 1 is the piece being raised, 2 has a grade and 3
    // belongs to a suit.
    for (const Json::Value& unfit : {piece(4), piece(1), piece(2, 1, 1), piece(3, 1, 0, 1)})
        blades.append(unfit);
    // Neither item fits: 31 has another itemType, and 32 has quality 2 where the piece has 3.
    player()["almightys"] = json("[{'type': 15, 'code': '31', 'amount': 1}, {'type': 15, 'code': '32', 'amount': 1}]");
    EXPECT_EQ(GradeUpPlan(piece(1)).obstacle, "greadeup_item_not_enough");

    player()["almightys"].append(json("{'type': 15, 'code': '33', 'amount': 1}"));
    EXPECT_EQ(codeOf(GradeUpPlan(piece(1)).materials.front().item), 33);

    blades.append(piece(5));
    blades.append(piece(6));
    const GradeUpPlan plan(piece(1));
    EXPECT_EQ(plan.obstacle, "");
    // Both spare twins are counted, although one is enough.
    EXPECT_EQ(plan.materials.front().have, 2);

    // The reply finds its materials again in a bag that was sorted meanwhile.
    std::swap(blades[0], blades[5]);
    spendMaterials(plan.materials);
    EXPECT_TRUE(player().findEquipment(6).isNull());
    // Five of the six pieces are left; the three stacks of universal items are not part of this
    // count.
    EXPECT_EQ(player().getGoodsCount(), 5);
    EXPECT_EQ(player().amountOf(ItemType::MonsterSoul, 60), 0);
}

class SkillRulesTest : public TableFixture {
protected:
    // Skill 1001 leads to 1002, where nextSkill 0 ends the line. Both belong to a category of
    // quality 3 whose own book is 21; item 31 stands in for books of that quality.
    SkillRulesTest()
    {
        table("skill_cate.csv", "code,qlty,skillBook", {"1000,3,21"});
        table("skill.csv", "code,cate,nextSkill,triggerAmount,hurtFixed,hurtAddition,buff,desc,effectDesc",
              {"1001,1000,1002,30,0,120,1,%d: %d%% and %d,%d%% and %d", "1002,1000,0,28,0,135,2,,"});
        table("buff.csv", "code,effects", {"1,{8:1:-10}", "2,{8:1:-14}"});
        table("almighty.csv", "code,itemType,qlty", {"31,2,3"});
    }
};

TEST_F(SkillRulesTest, AUniversalBookRaisesASkillButDoesNotTeachIt)
{
    const Json::Value unknown = json("{'id': 0, 'code': '1001'}");
    player()["almightys"] = json("[{'type': 15, 'code': '31', 'amount': 1}]");
    // An id of 0 marks a skill that the player has not learnt; with an id of 5 the same universal
    // book is accepted.
    EXPECT_FALSE(canAdvance(unknown));
    EXPECT_TRUE(canAdvance(json("{'id': 5, 'code': '1001'}")));

    player()["skillBooks"] = json("[{'type': 2, 'code': '21', 'amount': 1}]");
    EXPECT_TRUE(canAdvance(unknown));
    // With both books in the bag, the skill's own is taken and the universal one is kept.
    EXPECT_EQ(codeOf(bookFor(json("{'id': 5, 'code': '1001'}")).item), 21);
    EXPECT_FALSE(canAdvance(json("{'id': 5, 'code': '1002'}")));

    // Of two stacks of the same book, the arrow goes by the last.
    player()["skillBooks"].append(json("{'type': 2, 'code': '21', 'amount': 0}"));
    EXPECT_FALSE(canAdvance(unknown));
    std::swap(player()["skillBooks"][0], player()["skillBooks"][1]);
    EXPECT_TRUE(canAdvance(unknown));
}

TEST_F(SkillRulesTest, TextsSkipTheFiguresThatASkillLacks)
{
    const Skill& first = tables().m_skillMap[1001];
    // hurtFixed is 0 and takes up no placeholder, so 120 follows 30 directly. The buff's -10 is
    // shown without its sign.
    EXPECT_EQ(describeSkill(first), "30: 120% and 10");
    // The gains are differences to the next skill: 135 - 120 = 15 and 14 - 10 = 4.
    EXPECT_EQ(describeEffect(first, &tables().m_skillMap[1002]), "120[#9cff00](+15)[#]% and 10[#9cff00](+4)[#]");
}

using TalentPageTest = TableFixture;

TEST_F(TalentPageTest, TheTurnGoesToTheFirstUnlearntTalentThenToTheOneBehind)
{
    table("talent.csv", "code,index,updateSbp,pile,nextUpdate",
          {"11,1,1,2,12", "21,3,2,2,22", "31,2,3,2,32", "12,6,4,1,0", "22,8,5,1,0", "32,7,6,1,0"});
    // Slots 0, 3 and 4 hold code 12, which has no nextUpdate and can never have the turn, so only
    // slots 1 and 2 compete.
    const auto pageOf = [](const std::string& second, const std::string& third) {
        player()["talents"]["2"] =
            json(fmt::format("[{{'code': '12'}}, {}, {}, {{'code': '12'}}, {{'code': '12'}}]", second, third));
        return TalentPage(2);
    };

    const TalentPage fresh = pageOf("{'code': '21', 'demo': true}", "{'code': '31', 'demo': true}");
    // The turn goes by the table's index, not by the slot: 31 has index 2 and comes before 21 with
    // index 3. A talent marked demo is not learnt yet, so its own updateSbp of 3 is the cost.
    EXPECT_EQ(fresh.current, 2);
    EXPECT_EQ(fresh.cost, 3);
    EXPECT_EQ(fresh.format(25), "2.5%");
    EXPECT_EQ(pageOf("{'code': '21', 'demo': true}", "{'code': '31'}").current, 1);
    // Talent 21 is learnt, so the cost is the 5 of its successor 22.
    EXPECT_EQ(pageOf("{'code': '21'}", "{'code': '32'}").cost, 5);
    // No talent has a nextUpdate left, so there is no turn to give.
    EXPECT_EQ(pageOf("{'code': '22'}", "{'code': '32'}").current, std::nullopt);
}

} // namespace
} // namespace qen
