/*
 * Covers the masked numbers used in combat and the step that builds a fight from a stage, a server
 * reply and the static tables. The fixture writes small tables and gives the store a player with
 * one skill. A test then calls prepare, which fills the store's level, monster and player records
 * in place, and reads them through references. As those records are reused from one fight to the
 * next, preparing twice in a row is part of what is tested.
 */
#include "data/player/DataManager.h"
#include "tests/data/TableFixture.h"

#include <climits>

namespace qen {
namespace {

TEST(MaskedValues, ComputeAsPlainOnesAndWrapAround)
{
    // Division truncates towards zero, so -3.5 becomes -3.
    EXPECT_EQ((EncryptInt(-7) / 2).getInt(), -3);
    EXPECT_EQ((++EncryptInt(INT_MAX)).getInt(), INT_MIN);
    EXPECT_EQ((EncryptInt(INT_MIN) -= 1).getInt(), INT_MAX);
    // The product is 2^32 + 65536, and the low 32 bits leave 65536.
    EXPECT_EQ((EncryptInt(65536) * 65537).getInt(), 65536);
    // With plain ints this quotient overflows and dividing by zero is undefined; the masked type
    // defines both, as INT_MIN and 0.
    EXPECT_EQ((EncryptInt(INT_MIN) / -1).getInt(), INT_MIN);
    EXPECT_EQ((EncryptInt(5) / 0).getInt(), 0);
    EXPECT_EQ((EncryptFloat(1.5F) += 0.25F).getFloat(), 1.75F);
}

TEST(MaskedValues, NeverHoldThePlainValueAndRemaskOnEveryChange)
{
    // bit_cast compiles only while EncryptInt is trivially copyable and exactly two 32-bit words
    // in size.
    const auto words = [](const EncryptInt& value) { return std::bit_cast<std::array<std::uint32_t, 2>>(value); };
    srand48(1);
    EncryptInt hp = 500;
    const EncryptInt copy = hp;
    EXPECT_NE(words(hp)[0], 500U);
    EXPECT_EQ(words(hp)[0] ^ words(hp)[1], 500U);
    EXPECT_EQ(words(copy), words(hp));
    // Adding zero keeps the value, but the stored words must change all the same. A plain copy
    // keeps them.
    hp += 0;
    EXPECT_NE(words(copy), words(hp));
}

class CombatSetup : public TableFixture {
protected:
    CombatSetup()
    {
        // Stage 6000003 names monster 404, which has no row, and 6000002 stops before its song and
        // power cells.
        table("point.csv", "code,monster,songId,power", {"6000001,1,neon,6", "6000002,2", "6000003,404"});
        table("monster.csv", "code,name,type,atkFight,skill,roundSkill", {"1,Imp,2,9001,8001,5", "2,Bat,1,9001,404,0"});
        table("roundskill.csv", "code,triggerRound,removeType,removeValue", {"5,{2},3,40"});
        table("skill_cate.csv", "code,name,triggerType", {"1000,Riff,1", "8000,Howl,0"});
        table("skill.csv", "code,cate,triggerAmount,animId,animName",
              {"1001,1000,30", "1002,1000,25", "8001,8000", "9001,9000,0,claw,0"});
        m_store.appendInitData(
            json("{'data':{'player':{'nickname':'Mio','skill':77},'skills':[{'id':77,'code':'1002'}]}}"));
    }

    void prepare(int stage, const char* data)
    {
        m_store.setLevelInfo4Combat(tables().getPointByCode(stage), json(data), 4, 9);
    }

    static constexpr const char* FullReply = R"({'seed':'s1','effect':{'33':50,'17':3},
        'monster':{'atk':11,'hp':900},'monsterFight':{'hitSubs':2,'hurtAddition':80},'monsterSkill':{'hurtFixed':5},
        'player':{'matk':22},'skill':{'hurtType':1,'buffs':[{'type':3,'param':-20,'target':1}]}})";

    DataManager m_store;
    const LevelInfo& m_level = m_store.m_levelInfo;
    const MonsterInfo& m_monster = m_level.monster;
    const PlayerInfo& m_player = m_store.m_playerInfo;
};

TEST_F(CombatSetup, JoinsTheReplyWithTheTables)
{
    prepare(6000001, FullReply);
    // The second call would double the buff list if the first one's entries were kept; the size of
    // 1 below rules that out.
    prepare(6000001, FullReply);

    EXPECT_EQ(m_level.levelCode + m_level.songId + m_level.seed, "6000001neons1");
    EXPECT_EQ(m_monster.name + m_monster.skill.name, "ImpHowl");
    EXPECT_EQ(m_monster.baseHp.getInt(), 900);
    // The skill row has "claw" and "0" in these two cells, so a "0" must read as no name.
    EXPECT_EQ(m_monster.rem.animId + m_monster.rem.animName, "claw");
    EXPECT_EQ(m_monster.rem.hurtAddition.getInt(), 80);
    EXPECT_TRUE(m_monster.roundSkill.triggersIn(2));
    EXPECT_EQ(m_monster.roundSkill.removeType, RoundSkill::RemoveType::HitCount);

    EXPECT_EQ(m_player.name + m_player.skill.name, "MioRiff");
    EXPECT_EQ(m_player.skill.triggerAmount.getInt(), 25);
    ASSERT_EQ(m_player.skill.buffs.size(), 1U);
    EXPECT_EQ(m_player.skill.buffs[0].param, -20);
    // The reply's single 50 is effect '33', and it fills both the count and the chance.
    EXPECT_EQ(m_player.goodToPerfectCount.getInt(), 50);
    EXPECT_EQ(m_player.goodToPerfectChance.getInt(), 50);
    EXPECT_EQ(m_player.coolToPerfectChance.getInt(), 0);
}

TEST_F(CombatSetup, NothingCarriesOverAndUnknownCodesAreLeftOut)
{
    prepare(6000001, FullReply);
    prepare(404, FullReply);
    prepare(6000002, "null");
    // An unknown stage and a null reply are both ignored, so the first fight is still in place.
    EXPECT_EQ(m_level.levelCode, "6000001");

    prepare(6000002, "{'seed':5,'monsterSkill':{},'player':'broken'}");
    // The seed came as the number 5, and anything but text is read as empty.
    EXPECT_EQ(m_level.seed, "");
    EXPECT_EQ(m_monster.roundSkill.triggerRound, 0U);
    EXPECT_FALSE(m_monster.hasSkill || m_player.hasSkill);
    EXPECT_EQ(m_player.matk.getInt() + m_player.effect17.getInt(), 0);

    // The player owns skill 77 and not 78, so no skill can be joined although the reply describes
    // one.
    m_store["attribute"]["skill"] = 78;
    prepare(6000003, FullReply);
    EXPECT_EQ(m_monster.name, "");
    EXPECT_FALSE(m_monster.hasSkill || m_player.hasSkill);
}

} // namespace
} // namespace qen
