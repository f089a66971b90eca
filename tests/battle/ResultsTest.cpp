// What a win changes in the player's state, and the result screen's ways that no journey takes.
#include "battle/results/StageWin.h"
#include "core/GameManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "tests/support/GameTest.h"

namespace qen::drive {
namespace {

// Wins reach the player's state by two roads: win() applies a hand-written reply directly, while
// finish() asks the server to prepare a fight and then goes through the result scenes.
struct ResultsTest : VeteranTest {
    static void win(int stage, int mode, std::string_view data)
    {
        StageWin{.result = {.stageCode = stage}, .mode = mode}.apply(parseJson(data).value());
    }

    /// Shows the result of a fight that the server has prepared.
    void finish(const char* prepareService, int stage, int bonusGold)
    {
        // The result can only be built inside the reply's callback, because its seed is read from
        // m_levelInfo after setLevelInfo4Combat has been given that reply.
        Request(prepareService).param("code", stage).send([=](const Reply& reply) {
            player().setLevelInfo4Combat(tables().getPointByCode(stage), reply.data(), 0, 0);
            // Ten perfect against ninety misses keeps the win poor, which the chest test relies
            // on.
            const BattleResult result{.score = 100,
                                      .perfect = 10,
                                      .miss = 90,
                                      .bonusGold = bonusGold,
                                      .stageCode = stage,
                                      .seed = player().m_levelInfo.seed};
            scenes().replaceScene("AccountScene", result.boxed());
        });
        run({"tap ui_img_next", "wait 3"});
    }

    static int coinsShown() { return toInt(Stage::textOf(Stage::find("ui_atl_coins").at(0))); }
    // The expected coins are looked up through the stage's monster, so the tests don't depend on
    // the amounts in the tables.
    static int coinsOf(int stage) { return tables().m_monsterMap[tables().getPointByCode(stage)->monster].coins; }
};

// The cases share one player and run in order: the stage that the first win opens, 60000003, is
// the one that the second wins. Map 1013 is there from the start because the third case wins
// 60000023 without playing up to it.
TEST_F(ResultsTest, TheNextStageDecidesWhereTheHubWaits)
{
    struct Case {
        int won;
        int next;
        const char* layer;
        bool starIsShown;
        bool worldUnlocked;
    };
    player()["points"] =
        parseJson(R"({"101": {"1011": [{"code": "60000002"}], "1013": [{"code": "60000023"}]}})").value();
    for (const Case& test :
         {Case{60000002, 60000003, "HomeLayer", true, false}, Case{60000003, 60000011, "MapLayer", false, false},
          Case{60000023, 60001001, "WorldLayer", false, true}}) {
        scenes().replaceScene("LoginScene"); // The hub is off stage, as during a battle.
        m_driver.frame();
        win(test.won, PointType::Normal, R"({"sbp": 1, "next": {"code": ")" + std::to_string(test.next) + "\"}}");

        const PointBase& next = *tables().getPointByCode(test.next);
        // Index 0 is read, so a newly opened stage has to stand first in its map's list.
        EXPECT_EQ(codeOf(player().section("points")[std::to_string(next.world)][std::to_string(next.map)][0]),
                  test.next);
        EXPECT_EQ(hub().currentLayerName(), test.layer);
        // Each reply carries the same sbp of 1, yet the star is expected only where the hub waits
        // on HomeLayer.
        EXPECT_EQ(player().m_sbpGained, test.starIsShown);
        EXPECT_EQ(player().m_worldUnlocked, test.worldUnlocked);
    }
}

TEST_F(ResultsTest, CountsThePlayAndOnlyRaisesTheGrade)
{
    // The grade of 8 must survive the later 2, while both wins count as plays. The second reply
    // also opens a stage under "hard", and the activity's grade is kept apart from its play count.
    win(61000001, PointType::Hard, R"({"totalGrade": 8})");
    win(61000001, PointType::Hard, R"({"totalGrade": 2, "hard": {"code": "61002001"}, "next": {"code": "7"}})");
    win(3012, PointType::Activity, R"({"totalGrade": 5})");
    run({"state points.hard.201.code=61000001.grade 8", "state points.hard.201.code=61000001.playTimes 2",
         "state points.hard.203.0.code 61002001", "state points.activity.301.playTimes 1",
         "state activityPoints.3012.grade 5", "until HomeLayer"});
}

TEST_F(ResultsTest, APoorWinOpensOnlyTheFirstChestAndTheVips)
{
    finish("point.prepare", 60000001, 7);
    EXPECT_EQ(coinsShown(), coinsOf(60000001) + 7);
    for (int chest = 0; chest < 5; ++chest) {
        const std::string slot = "ui_img_icon_bg_" + std::to_string(chest);
        // Slots 0 and 4 have been opened, so both the closed chest and its lock are gone; slots 1
        // to 3 still show both.
        const bool isEmpty = chest != 0 && chest != 4;
        EXPECT_EQ(Stage::has(slot + "/img_chest"), isEmpty) << slot;
        // A chest that the win did not earn says so: it stays locked.
        EXPECT_EQ(Stage::has(slot + "/img_chest_lock"), isEmpty) << slot;
    }
    run({"insync", "tap ui_btn_ok", "until HomeLayer"});
}

TEST_F(ResultsTest, OneShowerOfHexagonsFallsOverTheWholeReport)
{
    finish("point.prepare", 60000001, 0);
    const NodePtr scene = Stage::find("AccountScene").at(0);
    const NodePtr hexagons = scene->childByTag(1002);
    ASSERT_NE(hexagons, nullptr);
    // The comparison with the siblings is strict: another child of the scene at 1000 would fail,
    // even though it might be drawn below.
    EXPECT_EQ(hexagons->zOrder(), 1000);
    for (const NodePtr& child : scene->children())
        EXPECT_TRUE(child == hexagons || child->zOrder() < hexagons->zOrder());
    run({"tap ui_btn_ok", "until HomeLayer"});
}

TEST_F(ResultsTest, TheScoreChallengeHasNeitherChestsNorBonusGold)
{
    // A bonus of 7 rather than 0 is passed so that a screen that added it would show a different
    // sum.
    finish("challenge.prepare", 63000001, 7);
    EXPECT_EQ(coinsShown(), coinsOf(63000001));
    run({"absent ui_ctn_all_icons 0", "until pnl_drop_0", "tap ui_btn_ok", "until HomeLayer"});
}

} // namespace
} // namespace qen::drive
