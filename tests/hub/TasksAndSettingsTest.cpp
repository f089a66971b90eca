// Tasks, mail, settings and the tower, with its rules, where a journey cannot set the scene or see the outcome.
#include "common_widget/list/ListView.h"
#include "core/GameManager.h"
#include "core/Request.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "engine/ui/TableView.h"
#include "hub/mail/EmailLayer.h"
#include "hub/settings/DownloadLayer.h"
#include "hub/tasks/Tasks.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

namespace qen::drive {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::SizeIs;

// Puts tasks, mail, settings and the tower into states that play would reach slowly or not at all,
// then checks the screens or the functions behind them. The task order is tested on plain lists
// without a game, the rest on the veteran player. Some tests send a request themselves while a
// layer is open, so that screen and server disagree. Others change the player's data or the
// tables, and the tower tests open their layer again to have it read the new state.
TEST(TaskOrder, FinishedComeFirstThenByCodeAndOfEqualsTheLater)
{
    std::vector<TaskEntry> tasks{{"1105", 0, true}, {"1101"}, {"1102", 0, true}, {"2101"}, {""}};
    sortMissionData(tasks, 1);
    const auto code = [](const char* text) { return Field(&TaskEntry::code, text); };
    // The finished pair leads. The unfinished go in as "1101", "2101", "" and come out the other
    // way round.
    EXPECT_THAT(tasks, ElementsAre(code("1102"), code("1105"), code(""), code("2101"), code("1101")));
}

TEST(TaskOrder, HoldsForHundredsOfTasks)
{
    constexpr int Count = 300;
    std::vector<TaskEntry> tasks;
    // Goes in from the highest code to the lowest. Each task carries its number as its progress,
    // so after sorting the progress must equal the index.
    for (int number = Count - 1; number >= 0; --number)
        tasks.push_back({std::to_string(72100000 + number), number});
    sortMissionData(tasks, 0);
    for (int number = 0; number < Count; ++number)
        ASSERT_EQ(tasks[number].progress, number);
}

TEST_F(VeteranTest, AMailsAgeIsToldInItsLargestUnit)
{
    // Units are cut, not rounded: 3599 / 60 gives 59 minutes and 86399 / 3600 gives 23 hours. Less
    // than a minute still counts as one, and so does a mail dated five seconds ahead, as -5 is.
    const std::pair<int, const char*> cases[] = {{59, "1 min ago"},   {3599, "59 min ago"},     {3600, "1 h ago"},
                                                 {86399, "23 h ago"}, {30 * 86400, "30 d ago"}, {-5, "1 min ago"}};
    for (const auto& [seconds, words] : cases)
        EXPECT_EQ(EmailLayer::getSubtractTime(Clock::wallMs() - 1000LL * seconds), words);
}

TEST_F(VeteranTest, APageOfMailIsAskedForOnce)
{
    open("EmailLayer", {});
    auto* list = dynamic_cast<ListView*>(Stage::find("table_list_item").at(0)->children().at(0).get());
    ASSERT_NE(list, nullptr);
    // Every request now leaves a line in the log.
    run({"server down"});
    // Reaching the last row asks for the next page. The two refreshes come while that request is
    // still open and must not ask again.
    list->scrollToItem(list->count() - 1);
    list->refresh();
    list->refresh();
    run({"wait 1", "logged response failed"});
    // The step before has found the first failure, so one more after it would mean a second
    // request.
    EXPECT_FALSE(m_driver.log().findNext("response failed"));
    // The failed page can still be fetched: Retry brings the list to twenty mails.
    run({"server up", R"(tap "Retry")", "state emailList.# 20"});
}

TEST_F(VeteranTest, EveryMailRowTellsWhetherItsItemsAreTaken)
{
    open("EmailLayer", {});
    // Without this the comparison below would also hold for an empty list, as 0 equals 0.
    EXPECT_GT(Stage::find("ui_ctn_singleEmail").size(), 0U);
    EXPECT_EQ(Stage::find("ui_img_accept").size(), Stage::find("ui_ctn_singleEmail").size());
}

TEST_F(VeteranTest, AMailRowIsLitWhileItIsHeld)
{
    open("EmailLayer", {});
    ASSERT_FALSE(Stage::find("ui_img_email_barImg").empty());
    // The node is held for the whole test, so all three looks are at the same row, even after the
    // list has moved.
    const NodePtr bar = Stage::find("ui_img_email_barImg").at(0);
    const auto picture = [&bar] { return static_cast<const ImageWidget&>(*bar).picture().name; };
    EXPECT_EQ(picture(), "all_ui_layout_res/share_ui_ctn_point_big_zc.png");
    const Vec2 middle = Stage::middleOf(*bar);
    // The finger goes down and stays there; a tap would let go before the picture could be read.
    const std::string press = fmt::format("down 1 {} {}", middle.x, middle.y);
    run({press.c_str(), "wait 0.1"});
    EXPECT_EQ(picture(), "all_ui_layout_res/share_ui_ctn_point_big_ax.png");
    // A finger that goes on to scroll the list lets go of the row.
    const std::string slide = fmt::format("move 1 {} {}", middle.x, middle.y - 200);
    run({slide.c_str(), "wait 0.1"});
    EXPECT_EQ(picture(), "all_ui_layout_res/share_ui_ctn_point_big_zc.png");
    // Lifts the finger, so that no touch is left over at the end.
    run({"up 1"});
}

TEST_F(VeteranTest, ARankingLeftBehindIsNotShownAgainWithoutItsStage)
{
    open("RankingLayer", Value::array("60002001", "Rolling Foothills"));
    // The rows must have arrived before leaving, or there would be nothing that could wrongly come
    // back.
    run({"until ui_layout_rank_info:1"});
    open("HomeLayer", {});
    open("RankingLayer", {});
    run({"absent ui_layout_rank_info"});
}

/// The server has granted these already, behind the back of the screen that offers them.
TEST_F(VeteranTest, ARefusedClaimSaysWhyAndChangesNothing)
{
    constexpr int PlayPerfects = 72100004;
    run({"tap ui_btn_daily", R"(until "Play 200 Perfects"~ui_btn_get)"});
    // Claims the reward while its button is still on offer, so the tap below comes second and is
    // refused. The row must stay as it was, at 200/200.
    Request("task.accept").param("code", PlayPerfects).send();
    run({"wait 0.5", R"(tap "Play 200 Perfects"~ui_btn_get)", R"(until "TASK_ACCEPT_ALREADY")",
         R"(expect "Play 200 Perfects"~ui_fnt_progress 200/200)", R"(absent "TASK_ACCEPT_ALREADY")", "tap 320 930",
         "absent DailyMissionTips"});

    open("EmailLayer", {});
    run({R"(tap "Thunder ahead")", "until ui_btn_getReward"});
    std::uint64_t mailId = 0;
    // The request needs the mail's id, while the screen knows it by its title, so the id is looked
    // up in the player's data.
    for (const JsonView mail : player().section("emailList")) {
        if (mail["title"].asString() == "Thunder ahead")
            mailId = idOf(mail);
    }
    Request("mail.accept").param("id", mailId).send();
    // After the refusal the button for the reward must still be there, and the one for deleting
    // must not appear.
    run({"wait 0.5", "tap ui_btn_getReward", R"(until "ALREADY_ACCEPT OR NO_REWARDS")", "until ui_btn_getReward",
         "absent ui_btn_delete 0"});
}

TEST_F(VeteranTest, TheSwitchesTurnMusicAndEffectsOffOneByOne)
{
    open("SettingLayer", {});
    run({"tap ui_btn_music"});
    EXPECT_FALSE(game().isMusicOn());
    EXPECT_TRUE(game().isEffectOn());
    // Music is now on and effects are off, the reverse of the state before, so neither switch can
    // be acting for the other.
    run({"tap ui_btn_effect", "tap ui_btn_music"});
    EXPECT_TRUE(game().isMusicOn());
    EXPECT_FALSE(game().isEffectOn());
}

TEST_F(VeteranTest, OnlyFinishedWorldsHaveASongPackAndNoSongComesTwice)
{
    const auto packs = DownloadLayer::createFileList(tables());
    const auto id = [](int code) { return Field(&DownloadLayer::LevelFile::id, code); };
    // Checks order and number as well: one pack too many fails here.
    ASSERT_THAT(packs, ElementsAre(id(101), id(102), id(103), id(3)));
    EXPECT_THAT(packs[0].songs, ElementsAre("neon_steps_ogg", "crosswalk_beat_ogg", "buskers_corner_ogg",
                                            "stage_door_ogg", "fire_escape_ogg", "echo_alley_ogg",
                                            "turnstile_shuffle_ogg", "third_rail_ogg", "midnight_metro_ogg"));
    EXPECT_THAT(packs[3].songs, SizeIs(9));
}

TEST_F(VeteranTest, TheTowerRefusesAFullBag)
{
    open("ChallengeConfirmLayer", {});
    // The limit is lowered to what the bag holds, so a bag that is exactly full is already
    // refused.
    player()["attribute"]["bagLimit"] = player().getGoodsCount();
    run({"tap ui_btn_begin", R"(until "Your bag is too full")", "absent AssistLayer"});
}

/// Fights the floor on show, and gives up.
void loseTheFloor()
{
    // The server wants the seed of the prepared fight back, so the failure can only be sent from
    // within the reply. With point "5" and defender 12 the check would read "5-12". Nothing here
    // waits, so callers must let some time pass before they look at the outcome.
    Request("battle.prepare").send([](const Reply& prepared) {
        const JsonView floor = player().m_challengeInfo;
        Request("battle.fail")
            .param("seed", prepared.data()["seed"].asString())
            .param("refreshCheck", fmt::format("{}-{}", floor["point"].asString(), floor["defender"].asUInt64()))
            .send();
    });
}

TEST_F(VeteranTest, TheTowerStandsWithoutARevivePriceOrAMonsterRecord)
{
    open("ChallengeConfirmLayer", {});
    loseTheFloor();
    run({"wait 1", "tap ui_btn_return"});
    StaticData& data = StaticData::getInstance();
    // Emptied only after the floor is lost, so that the layer opened next has a revive to offer
    // but finds neither price nor monster. It must still open and show the button, just without a
    // number.
    data.m_reviveCny.clear();
    data.m_monsterMap.clear();
    open("ChallengeConfirmLayer", {});
    run({"until ui_btn_revive", "absent ui_atl_revive_num"});
}

TEST_F(VeteranTest, RevivesBeyondTheVipLevelsAllowanceOfferAHigherLevel)
{
    open("ChallengeConfirmLayer", {});
    const int allowed = tables().m_vipInfoMap[player().attribute("vip").asInt()].battleRevive;
    // Uses up the whole allowance. Each round needs a fresh loss and a newly opened layer, since
    // the revive is offered only for a lost floor. With an allowance of 2 the loop revives twice,
    // and the third try below is turned down.
    for (int revive = 0; revive < allowed; ++revive) {
        loseTheFloor();
        run({"wait 1", "tap ui_btn_return"});
        open("ChallengeConfirmLayer", {});
        run({"tap ui_btn_revive", "absent ui_img_revive_board"});
    }
    loseTheFloor();
    run({"wait 1", "tap ui_btn_return"});
    open("ChallengeConfirmLayer", {});
    run({"tap ui_btn_revive", R"(until "no revives left")", "tap ui_btn_vip", "until VipLayer"});
}

TEST_F(VeteranTest, TheRulesAreOneCellAsTallAsTheirLinesAndSpacing)
{
    ASSERT_TRUE(
        Files::write(Files::writablePath("two_rules.csv"), "text,size,spacing\nOne line,24,10\nAnother,20,0\n"));
    open("ChallengeConfirmLayer", {});
    scenes().pushScene("ChallengeRuleLayer", "two_rules.csv");
    m_driver.wait(1);
    const auto& table = dynamic_cast<const TableView&>(*Stage::find("tbl_rules").at(0));
    // The file's own figures add up to 24 + 10 + 20 + 0 = 54. The cell is 10 taller than that, 64
    // in all.
    EXPECT_FLOAT_EQ(table.cellRect(0).height, 10 + 24 + 10 + 20);
    EXPECT_TRUE(Stage::has("\"One line\""));
    EXPECT_TRUE(Stage::has("\"Another\""));
}

} // namespace
} // namespace qen::drive
