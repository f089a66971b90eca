/*
 * Plays a rich level 40 hero through the services for gear, suits, skills and talents, and checks
 * the replies, the hero's belongings and the figures of the next battle. The fixture's constructor
 * fills the purse once; tests then add pieces, books or universal items straight to the stored
 * hero through arrange, and call services as a client does. Refused calls go through
 * expectRefusal, which compares the hero before and after. The expected prices and gains come
 * mostly from the data tables, so the tests depend on rules more than on particular balance
 * figures.
 */
#include "server/hero/Gear.h"
#include "server/hero/Learning.h"
#include "server/hero/Rewards.h"
#include "server/hero/Stacks.h"
#include "server/hero/Stones.h"
#include "server/hero/Wallet.h"
#include "tests/server/SandboxTest.h"

namespace qen::server {
namespace {

constexpr int PurpleBlade = 10400000;
constexpr int PurpleJacket = 10400001;
// Skill categories. A skill's own code is its category plus its level, so PowerChord + 4 is the
// skill at level 4.
constexpr int PowerChord = 22001000;
constexpr int EchoPulse = 22002000;
// Universal items that stand in for a skill book. The green one fits PowerChord, the blue one is
// refused for it.
constexpr int GreenBlankScore = 15200002;
constexpr int BlueBlankScore = 15200003;

/// A hero of level 40 with a full purse, every material, and nothing learnt or worn beyond a newcomer's.
class GrowthTest : public SandboxTest {
protected:
    // The server is already running and `robin` already has a hero here, since the base class and
    // the members are constructed before this body.
    GrowthTest()
    {
        arrange(robin, [this](Hero& hero) {
            hero.identity().level = 40;
            grant(hero, {some(ItemType::Coins, 1'000'000), some(ItemType::Mgp, 50'000), some(ItemType::Cny, 1000),
                         some(ItemType::Sbp, 1000)});
            for (const MonsterSoul& material : tables.m_monsterSoulMap)
                addToStack(hero, {ItemType::MonsterSoul, material.code, 50});
        });
    }

    // Adds a piece with the fields that the caller set and returns its new id. `piece` is a copy,
    // so the lambda may write the id into it.
    Id give(Piece piece, bool worn = false) const
    {
        arrange(robin, [&](Hero& hero) {
            Piece& added = addPiece(hero, piece.code);
            // The next line overwrites the whole piece. Without saving the id first, the new piece
            // would lose the one that addPiece gave it.
            piece.id = added.id;
            added = piece;
            // Worn last, when the piece already has its final level, grade and suit.
            if (worn)
                wear(hero, added);
        });
        return piece.id;
    }

    // Returns the id of the stack, which the services take as skillBookId, for instance.
    Id give(ItemType type, int code, int amount) const
    {
        Id id = 0;
        arrange(robin, [&](Hero& hero) { id = addToStack(hero, {type, code, amount}).id; });
        return id;
    }

    // Takes a skill category and finds the code of its book in the tables.
    Id giveBooks(int category, int amount) const
    {
        return give(ItemType::SkillBook, tables.m_skillCateMap[category].skillBook, amount);
    }

    // Also sets the level of a skill already learnt: the id stays the same, so a test can teach
    // PowerChord + 1, keep the id, and later teach PowerChord + 5 under it.
    Id teach(int code) const
    {
        Id id = 0;
        arrange(robin, [&](Hero& hero) { id = learnSkill(hero, code).id; });
        return id;
    }

    // Leaves exactly `amount`, whatever was there: the whole balance is spent first, then the
    // amount is earned.
    void leave(ItemType currency, int amount) const
    {
        arrange(robin, [&](Hero& hero) {
            spend(hero, currency, balance(hero, currency), ServerFault);
            earn(hero, currency, amount);
        });
    }

    // The figures as the server hands them out for a battle, so that a gain counts only if it gets
    // that far.
    Reply nextBattle() const { return robin.call("point.prepare", "code={}", FirstStage); }
    Json::Value belongings(const char* section) const { return robin.call("player.getInit")[section].value(); }

    // Expects the code `rc` and unchanged belongings. A service that took its payment before it
    // refused would fail here, with the name of the section it changed.
    void expectRefusal(int rc, const std::string& service, const std::string& parameters) const
    {
        const Json::Value before = robin.call("player.getInit").data().value();
        EXPECT_EQ(robin.call(service, "{}", parameters).rc(), rc) << service << ' ' << parameters;
        const Reply after = robin.call("player.getInit");
        for (const char* section : {"player", "equipments", "stuffs", "skills", "skillBooks", "almightys", "talents"})
            EXPECT_EQ(after[section].value(), before[section]) << service << " changed " << section;
    }

    void expectRefusal(int rc, const std::string& service, Id id) const
    {
        expectRefusal(rc, service, fmt::format("id={}", id));
    }

    const Client robin = player();
};

TEST_F(GrowthTest, EveryWayOfGrowingReachesTheNextBattle)
{
    const Id blade = give({.code = PurpleBlade}, true);
    const Id jacket = give({.code = PurpleJacket}, true);
    // Returns by how much `figure` differs between a battle prepared before the call and one
    // prepared after it. The result is negative for a loss.
    const auto gain = [&](const char* figure, const std::string& service, const std::string& parameters) {
        const int before = nextBattle()["player"][figure].asInt();
        EXPECT_EQ(robin.call(service, "{}", parameters).rc(), 0) << service;
        return nextBattle()["player"][figure].asInt() - before;
    };
    const auto idOf = [](Id id) { return fmt::format("id={}&almighty=false", id); };

    // Levelled before the grade rises: one level adds exactly the table's attack, whereas a grade
    // multiplies what the levels add.
    EXPECT_EQ(gain("atk", "equipment.manUpgrade", idOf(blade)), tables.m_equipmentMap[PurpleBlade].atk);
    // The first grade takes no twin, so no attachedId is sent.
    EXPECT_GT(gain("atk", "equipment.attach", idOf(blade)), 0);
    EXPECT_EQ(gain("atk", "talent.update", "page=1"), tables.m_talentMap.front().effectParam);
    EXPECT_EQ(gain("def", "equipment.suit.embed", idOf(blade)), 0) << "one piece is no suit";
    EXPECT_GT(gain("def", "equipment.suit.embed", idOf(jacket)), 0);
    // The same pattern as for embedding: the first upgraded piece alone changes nothing, the
    // second brings the better suit.
    EXPECT_EQ(gain("def", "equipment.suit.update", idOf(blade)), 0);
    EXPECT_GT(gain("def", "equipment.suit.update", idOf(jacket)), 0);
    EXPECT_LT(gain("def", "equipment.suit.dismantle", idOf(jacket)), 0);
    EXPECT_LT(gain("atk", "equipment.rebirth", idOf(blade)), 0);

    // This talent acts through an effect and not through a figure such as atk, so it is looked up
    // in the battle's "effect" by its type.
    const TalentCate& staccato = tables.m_talentCateMap[3201];
    robin.call("talent.update", "page=2");
    EXPECT_EQ(nextBattle()["effect"][std::to_string(staccato.effectType)].asInt(),
              tables.m_talentMap[staccato.initTalent].effectParam);

    // One book for unlocking the skill and one for its upgrade.
    const Id books = giveBooks(EchoPulse, 2);
    const Id skill =
        robin.call("skill.unlock", "categoryCode={}&skillBookId={}&almighty=false", EchoPulse, books)["id"].asUInt64();
    // The battle takes the chosen skill, so the choice has to come before hurtAddition is read.
    EXPECT_EQ(robin.call("skill.change", "id={}", skill)["skill"].asUInt64(), skill);
    EXPECT_EQ(nextBattle()["skill"]["hurtAddition"].asInt(), tables.m_skillMap[EchoPulse + 1].hurtAddition);
    // With extra=true the upgrade does not depend on luck, which the exact level 2 figure below
    // needs.
    robin.call("skill.update", "id={}&skillBookId={}&extra=true&almighty=false", skill, books);
    EXPECT_EQ(nextBattle()["skill"]["hurtAddition"].asInt(), tables.m_skillMap[EchoPulse + 2].hurtAddition);
}

TEST_F(GrowthTest, AutomaticLevellingStopsAtTheLimitOrAnEmptyPurse)
{
    const Id blade = give({.code = PurpleBlade});
    EXPECT_EQ(robin.call("equipment.autoUpgrade", "id={}", blade)["equipment"]["level"].asInt(), 10);
    expectRefusal(303, "equipment.autoUpgrade", blade);

    // Levels 2 and 3 cost two and three times the piece's price.
    const Id second = give({.code = PurpleBlade});
    // The purse pays 2 + 3 = 5 prices and keeps 1 coin, so levelling must stop at 3 and leave that
    // coin.
    leave(ItemType::Coins, 5 * tables.m_equipmentMap[PurpleBlade].updateCoins + 1);
    const Reply raised = robin.call("equipment.autoUpgrade", "id={}", second);
    EXPECT_EQ(raised["equipment"]["level"].asInt(), 3);
    EXPECT_EQ(raised["player"]["coins"].asInt(), 1);
    expectRefusal(341, "equipment.manUpgrade", second);

    // With coins at hand again, the missing Mgp is the only reason left to refuse, and the code
    // changes from 341 to 342.
    leave(ItemType::Coins, 100'000);
    leave(ItemType::Mgp, 0);
    expectRefusal(342, "equipment.manUpgrade", second);
}

TEST_F(GrowthTest, AGradeUpTakesOnlyASpareTwinOrAUniversalItem)
{
    // Starts at grade 1, because the step from 0 to 1 asks for no twin.
    const Id blade = give({.code = PurpleBlade, .attach = 1});
    // In turn: the blade itself, a piece of another code, a twin with a grade, a twin with a suit
    // and a twin that is worn.
    for (const Id unfit : {blade, give({.code = PurpleJacket}), give({.code = PurpleBlade, .attach = 1}),
                           give({.code = PurpleBlade, .suit = Suit::Built}), give({.code = PurpleBlade}, true)})
        expectRefusal(343, "equipment.attach", fmt::format("id={}&attachedId={}&almighty=false", blade, unfit));
    // Having a universal item is not enough. This one does not fit the blade, while 15100004 below
    // does.
    give(ItemType::Almighty, 15100003, 1);
    expectRefusal(343, "equipment.attach", fmt::format("id={}&almighty=true", blade));

    const Id twin = give({.code = PurpleBlade});
    EXPECT_EQ(robin.call("equipment.attach", "id={}&attachedId={}&almighty=false", blade, twin).rc(), 0);
    // The twin was used up, so its id no longer finds a piece.
    expectRefusal(340, "equipment.manUpgrade", twin);

    give(ItemType::Almighty, 15100004, 2);
    EXPECT_EQ(robin.call("equipment.attach", "id={}&almighty=true", blade)["equipment"]["attach"].asInt(), 3);
    // Grade 3 is the limit. The code is 345 and not the 343 of an unfit or missing material.
    expectRefusal(345, "equipment.attach", fmt::format("id={}&almighty=true", blade));
}

TEST_F(GrowthTest, ARecastGivesBackAllButTheSuitsCoinsAndItsOwnDiamonds)
{
    const Id blade = give({.code = PurpleBlade});
    const Id twin = give({.code = PurpleBlade});
    // A piece that was never improved has nothing to give back.
    expectRefusal(346, "equipment.rebirth", blade);
    // Taken while blade and twin both lie in the bag, so the equal number of pieces at the end
    // means that the consumed twin came back.
    const Reply before = robin.call("player.getInit");

    robin.call("equipment.attach", "id={}&almighty=false", blade);
    robin.call("equipment.attach", "id={}&attachedId={}&almighty=false", blade, twin);
    robin.call("equipment.autoUpgrade", "id={}", blade);
    robin.call("equipment.suit.embed", "id={}", blade);
    // The stone is put in directly. The recast has to empty the slot and leave the stone in the
    // bag, hence one soul stone at the end.
    arrange(robin, [&](Hero& hero) {
        findPiece(hero, blade)->slots[0] = addStone(hero, tables.m_soulStoneMap.front().code).id;
    });
    // The price goes by the grade reached, here 2 after two attachments.
    const int price = tables.m_equipmentAttachMap[EquipmentAttach::keyOf(PurpleBlade, 2)].rebirthCny;
    // One diamond short is refused; the exact price goes through and leaves 0.
    leave(ItemType::Cny, price - 1);
    expectRefusal(322, "equipment.rebirth", blade);
    leave(ItemType::Cny, price);

    const Reply recast = robin.call("equipment.rebirth", "id={}", blade);
    EXPECT_EQ(recast["equipment"]["level"].asInt(), 1);
    EXPECT_EQ(recast["equipment"]["slot"][0].asUInt64(), 0U);
    EXPECT_EQ(recast["player"]["cny"].asInt(), 0);
    EXPECT_EQ(recast["player"]["mgp"].asInt(), before["player"]["mgp"].asInt());
    EXPECT_EQ(recast["player"]["coins"].asInt(),
              before["player"]["coins"].asInt() - tables.m_equipmentSuitRecipeMap[40].coins);
    EXPECT_EQ(belongings("stuffs"), before["stuffs"].value());
    EXPECT_EQ(belongings("equipments").size(), before["equipments"].value().size());
    EXPECT_EQ(belongings("soulstones").size(), 1U);
}

TEST_F(GrowthTest, ASuitGoesStepByStepAndDismantlingReturnsItsMaterials)
{
    const Id blade = give({.code = PurpleBlade});
    const Json::Value materials = belongings("stuffs");
    expectRefusal(347, "equipment.suit.embed", give({.code = WhiteBlade}));
    // 348 answers a step out of turn: raising or dismantling a suit that is not there, or
    // embedding a second one.
    expectRefusal(348, "equipment.suit.update", blade);
    expectRefusal(348, "equipment.suit.dismantle", blade);

    robin.call("equipment.suit.embed", "id={}", blade);
    expectRefusal(348, "equipment.suit.embed", blade);
    EXPECT_EQ(robin.call("equipment.suit.update", "id={}", blade)["equipment"]["suit"].asInt(), 2);
    // Makes sure that materials were really spent, or the equality at the end would prove nothing.
    EXPECT_NE(belongings("stuffs"), materials);

    leave(ItemType::Cny, 0);
    expectRefusal(321, "equipment.suit.dismantle", blade);
    // The purse stays empty, so the dismantling below can only succeed by being free.
    arrange(robin, [&](Hero& hero) { hero.identity().vip = tables.m_vipInfoMap.back().level; });
    EXPECT_EQ(robin.call("equipment.suit.dismantle", "id={}", blade).rc(), 0) << "free for a high VIP";
    EXPECT_EQ(belongings("stuffs"), materials);
}

TEST_F(GrowthTest, ASkillTakesItsOwnBookOrAUniversalOneOfItsQuality)
{
    const Id skill = teach(PowerChord + 1);
    const Id ownBooks = giveBooks(PowerChord, 1);
    const Id otherBooks = giveBooks(EchoPulse, 1);
    const Id green = give(ItemType::Almighty, GreenBlankScore, 5);
    // The parameters of an upgrade with extra=true, paid with a book or, if `universal`, with a
    // universal item.
    const auto lucky = [&](Id book, bool universal) {
        return fmt::format("id={}&skillBookId={}&extra=true&almighty={}", skill, book, universal);
    };
    expectRefusal(403, "skill.unlock", fmt::format("categoryCode={}&skillBookId={}", PowerChord, ownBooks));
    expectRefusal(405, "skill.unlock", fmt::format("categoryCode={}&skillBookId={}", EchoPulse, green));
    expectRefusal(405, "skill.update", lucky(otherBooks, false));
    expectRefusal(405, "skill.update", lucky(give(ItemType::Almighty, BlueBlankScore, 1), true));

    // Enough for two lucky upgrades: the first, to level 2, uses the rune and leaves the diamonds;
    // the second, to level 3, costs exactly the diamonds left. The third finds neither and gets
    // 408.
    leave(ItemType::Sign2, 1);
    leave(ItemType::Cny, tables.m_skillMap[PowerChord + 3].updateCny);
    EXPECT_GT(robin.call("skill.update", "{}", lucky(green, true))["player"]["cny"].asInt(), 0)
        << "the rune goes first";
    // The fallback of -1 keeps a missing "cny" from passing as 0.
    EXPECT_EQ(robin.call("skill.update", "{}", lucky(ownBooks, false))["player"]["cny"].asInt(-1), 0);
    expectRefusal(408, "skill.update", lucky(green, true));
    // Diamonds are still lacking too, so 407 shows that coins are checked first.
    leave(ItemType::Coins, 0);
    expectRefusal(407, "skill.update", lucky(green, true));
    // At level 5 the limit is reported even with an empty purse, so it is checked before the
    // price.
    teach(PowerChord + 5);
    expectRefusal(404, "skill.update", lucky(green, true));
}

TEST_F(GrowthTest, APlainUpgradeMayFailAndIsPaidForAllTheSame)
{
    constexpr int Attempts = 30;
    const Id books = giveBooks(PowerChord, Attempts);
    const int coins = robin.attribute("coins");
    int successes = 0;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const Reply reply =
            robin.call("skill.update", "id={}&skillBookId={}&extra=false&almighty=false", teach(PowerChord + 4), books);
        successes += reply["success"].asInt();
        EXPECT_EQ(reply["skill"]["level"].asInt(), reply["success"].asBool() ? 5 : 4);
    }
    EXPECT_GT(successes, 0);
    EXPECT_LT(successes, Attempts);
    // All 30 attempts are paid in full, failed ones included, and each took a book.
    EXPECT_EQ(robin.attribute("coins"), coins - Attempts * tables.m_skillMap[PowerChord + 5].updateCoins);
    EXPECT_TRUE(belongings("skillBooks").empty());
}

TEST_F(GrowthTest, TalentsAreRaisedInTurnUntilThePageIsMastered)
{
    std::vector<int> qualityRises;
    for (int step = 1; step <= 35; ++step) {
        const Reply reply = robin.call("talent.update", "page=1");
        if (reply["updateQlty"].asBool()) {
            qualityRises.push_back(step);
            EXPECT_EQ(reply["talents"].size(), 5);
        } else {
            // The five talents take turns: step 1 raises 3101, step 5 raises 3105 and step 6
            // raises 3101 again. At a rise in quality the reply carries all five instead.
            EXPECT_EQ(reply["talents"]["cate"].asString(), std::to_string(3101 + (step - 1) % 5));
        }
    }
    EXPECT_EQ(qualityRises, (std::vector{10, 20, 30}));
    expectRefusal(802, "talent.update", "page=1");
    expectRefusal(803, "talent.update", "page=3");

    leave(ItemType::Sbp, 0);
    expectRefusal(801, "talent.update", "page=2");
    // The Sbp are still gone, so 804 shows that the hero's level is checked before the price.
    arrange(robin, [](Hero& hero) { hero.identity().level = 29; });
    expectRefusal(804, "talent.update", "page=2");
}

} // namespace
} // namespace qen::server
