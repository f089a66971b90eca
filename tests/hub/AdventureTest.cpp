// The way from the home screen to a battle, in the whole game, where a journey cannot set the scene.
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "hub/stages/AssistLayer.h"
#include "tests/support/GameTest.h"

namespace qen::drive {
namespace {

TEST_F(NewHeroTest, FindsTheRingTheModesAndTheNextWorldLocked)
{
    run({"expect ui_btn_pk/atl_level 12", "tap ui_btn_right", "wait 1", "poke ui_btn_pk", "tap ui_btn_left",
         "tap ui_btn_level"});
    // The locked mode is refused with a passing message, and no dialog may open for it.
    run({"tap ui_btn_hard", R"(until "This opens at level 10")", "absent AlertDialogLayer"});
    run({"drag 500 500 200 500", "tap world_102", R"(until "not open yet")"});
}

TEST_F(NewHeroTest, ATowerThatRefusesItsFloorSaysSoWithoutOfferingRetry)
{
    hub().replaceLayer("ChallengeConfirmLayer", Value());
    // The wait gives a dialog that comes late the time to appear before its absence is checked.
    run({R"(until "error 507")", "wait 1", "absent SystemDialogLayer", "absent ui_btn_begin"});
}

TEST_F(NewHeroTest, OpensTheSecondWorldByWinningAllOfTheFirst)
{
    constexpr int Maps = 3;
    constexpr int StagesOfAMap = 3;
    run({"tap ui_btn_level", "tap world_101"});
    for (int map = 0; map < Maps; ++map) {
        run({"tap MapLayer/Panel_point"});
        for (int stage = 0; stage < StagesOfAMap; ++stage)
            winTopStage();
    }
    // The unlocking is shown once and goes away by itself; the flag that called for it must be
    // cleared afterwards, or it would be shown again.
    run({"until world_unlock", "absent world_unlock", "expect ui_text_world_name Velvet Depths", "tap world_102",
         "expect Panel_point The Blue Lounge", "insync"});
    EXPECT_FALSE(player().m_worldUnlocked);
}

TEST_F(VeteranTest, ASweepWithoutDropsCanBeClosed)
{
    // One drop is an empty object and one is null. Neither may be counted, and the button has to
    // work although no drop ever pops.
    const JsonObject data{parseJson(R"({"drops": [{}, null]})").value()};
    scenes().pushScene("SweepResultLayer", Value::array(6, 0, 60000001, data));
    run({"until lbl_no_drops", "expect Label_top1 found: 0", "tap btn_ok", "absent SweepResultLayer"});
}

TEST_F(VeteranTest, ASweepShowsOnlyTypedDropsAndIsClosedOnceTheLastHasPopped)
{
    // The second drop has no type, so three of the four are shown and there is no fourth panel.
    const JsonObject data{parseJson(R"({"drops": [{"type": 1, "count": 5}, {"count": 9}, {"type": 1, "count": 6},
                                                   {"type": 1, "count": 7}]})")
                              .value()};
    scenes().pushScene("SweepResultLayer", Value::array(6, 0, 60000001, data));
    const auto canClose = [] { return Stage::find("btn_ok").at(0)->isTouchEnabled(); };
    // The drops start 0.3 s after opening; the last pops at 0.4 s and shakes until 0.9 s.
    m_driver.wait(1.1F);
    // Counted from the start of the drops, 0.9 s is 1.2 s after opening; the checks at 1.1 s and
    // 1.3 s lie on either side of it.
    EXPECT_FALSE(canClose());
    m_driver.wait(0.2F);
    EXPECT_TRUE(canClose());
    run({"expect Label_top1 found: 3", "absent Image_bg/pnl_4 0", "tap btn_ok", "absent SweepResultLayer"});
}

TEST_F(VeteranTest, AnActivityMapListsTheFirstStageOfEachGroupThatItHas)
{
    // 3011 and 3013 belong to one group and share a panel, 3021 has its own, and 4040 must add
    // none.
    player()["points"]["activity"]["301"]["points"] = parseJson("[4040, 3011, 3021, 3013]").value();
    open("PointLayer", Value::array(FightEntryKind::Activity, "301", "activity"));
    EXPECT_EQ(Stage::find("Panel_point").size(), 2);
    run({"expect Panel_point:2 Loose Change", "tap Panel_point:1", "expect ui_text_point_name Platinum Hits"});
}

TEST_F(VeteranTest, AStageThatTheTablesLackIsLeftOutAndCannotBeFought)
{
    // The unknown code replaces the first stage of the map; the others must still be listed.
    player()["points"]["101"]["1011"][0]["code"] = "69999999";
    open("PointLayer", Value::array(FightEntryKind::Normal, "1011", "101"));
    EXPECT_EQ(Stage::find("Panel_point").size(), 2);
    // Index 0 is the stage with the unknown code, opened directly because the list no longer
    // offers it.
    open("FightConfirm", Value::array(FightEntryKind::Normal, "101", "1011", 0));
    run({"absent pnl_monster 0", "tap ui_btn_fight", R"(until "Something is wrong")"});
}

TEST_F(VeteranTest, TheConfirmationSaysWhatStandsInTheWay)
{
    struct Case {
        const char* attributes;
        const char* progress;
        const char* button;
        const char* message;
    };
    // The first three rows take away one obstacle at a time, which fixes the order of the checks:
    // power, then the bag, then the level. The fourth lacks power too, but used-up tries are told
    // before that. In the fifth the VIP level would allow a reset, but the resets are used up as
    // well.
    const Case cases[] = {
        {R"({"power": 0, "bagLimit": 1, "level": 5})", "{}", "ui_btn_fight", "not have enough power"},
        {R"({"bagLimit": 1, "level": 5})", "{}", "ui_btn_fight", "bag is too full"},
        {R"({"level": 5})", "{}", "ui_btn_fight", "level is too low"},
        {R"({"vip": 0, "power": 0})", R"({"playTimes": 5})", "ui_btn_fight", "Higher VIP levels can reset"},
        {R"({"vip": 12})", R"({"playTimes": 5, "buyTimes": 99})", "ui_btn_fight", "No tries are left here"},
        {R"({"level": 4})", "{}", "ui_btn_sweep", "Sweeping opens at level"},
        {R"({"vip": 0})", R"({"grade": 5})", "ui_btn_sweep", "Reach grade S"},
    };
    // Replaces only the members named in the text, so a case lists just what differs from the
    // veteran's state.
    const auto overwrite = [](Json::Value& object, const char* members) {
        const Json::Value changes = parseJson(members).value();
        for (const std::string& name : changes.getMemberNames())
            object[name] = changes[name];
    };
    // Copies, from which each case starts afresh; otherwise the power of 0 from the first case
    // would hide the obstacles of the next ones.
    const Json::Value attributes = player()["attribute"];
    const Json::Value points = player()["points"];
    // The screen is opened once, before the states change, so it has to look at the player's state
    // when a button is tapped.
    open("FightConfirm", Value::array(FightEntryKind::Normal, "101", "1013", 0));

    for (const Case& each : cases) {
        // The assignment restores the state and returns the live member, which the case then
        // changes in place.
        overwrite(player()["attribute"] = attributes, each.attributes);
        overwrite((player()["points"] = points)["101"]["1013"][0], each.progress);
        m_driver.tap(Stage::middleOf(*Stage::find(each.button).at(0)));
        m_driver.run(std::string("expect AlertDialogLayer ") + each.message);
        // The dialog has to be gone before the next case taps a button beneath it.
        scenes().popAllScene();
        m_driver.frame();
    }
}

TEST_F(VeteranTest, AStageOpenedForAnItemIsShownAgainAfterItsFirstWin)
{
    // The last argument names the screen that the stage was opened from.
    open("FightConfirm", Value::array(FightEntryKind::ItemSource, "103", "1031", 0, "BagLayer"));
    run({"tap ui_btn_fight", "tap ui_btn_skip", "until GameScene", "play"});
    leaveResults();
    // The sweep has to work at once, so the screen must show the stage with its new result and not
    // the state from before the battle.
    run({"expect ui_text_point_name Rolling Foothills", "tap ui_btn_sweep", "until SweepResultLayer"});
}

TEST_F(VeteranTest, TheHomeScreenMarksWhatWaits)
{
    run({"tap ui_btn_bag"});
    // The event is changed while the bag is open, and the home screen is then built anew from it.
    // One waiting task is enough for the task mark, even beside an entry of -1, and an openMark of
    // -1 must not bring up its button.
    player()["homeEvent"] = parseJson(R"({"task": {"2": 1, "3": -1}, "mail": 2, "openMark": -1})").value();
    hub().replaceLayer("HomeLayer");
    for (const char* mark : {"ui_img_task_new", "ui_img_more_new"})
        EXPECT_TRUE(Stage::has(mark)) << mark;
    for (const char* absent : {"ui_img_activity_new", "ui_img_limit_new", "ui_btn_open"})
        EXPECT_FALSE(Stage::has(absent)) << absent;
}

TEST(AssistTest, StrangersComeFirstAndKeepTheirOrder)
{
    std::vector<Json::Value> players;
    // Friends and strangers alternate, so that both kinds have to move.
    for (const std::string name : {"F1", "S1", "F2", "S2"}) {
        players.emplace_back()["nickname"] = name;
        players.back()["isFriend"] = name.starts_with('F');
    }
    moveStrangersToFront(players);

    std::string order;
    for (const Json::Value& each : players)
        order += each["nickname"].asString() + ' ';
    // Only the strangers keep their order. The result is that of swapping each stranger with the
    // first friend: F1 and S1 change places, then F1 and S2, which leaves F2 before F1.
    EXPECT_EQ(order, "S1 S2 F2 F1 ");
}

} // namespace
} // namespace qen::drive
