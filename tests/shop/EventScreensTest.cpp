// The events, where the sandbox and a journey cannot set the scene.
#include "core/GameManager.h"
#include "core/Request.h"
#include "core/Roles.h"
#include "engine/io/Sound.h"
#include "shop/activity/limited/LimitedTasks.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace qen {
namespace {

using testing::ElementsAre;

using LimitedGroups = TableFixture;

// Codes 11 and 12 are the whole task table here, so group 2 with no items and group 3 with only
// the unknown 99 drop out. Eight groups remain, and the bound of six cuts off 9 and 10. Sorted as
// text, 10 would follow 1, so the expected names also pin the numeric order.
TEST_F(LimitedGroups, AreTheFirstSixThatHaveAKnownTask)
{
    table("periodactivity.csv", "code", {"11", "12"});
    Json::Value data = json("{'2': {'items': []}, '3': {'items': [{'code': '99'}]}}");
    for (const char* name : {"1", "4", "5", "6", "7", "8", "9", "10"})
        data[name] = json("{'items': [{'code': '12', 'progress': '7'}, {'code': '11'}]}");

    const std::vector<LimitedGroup> groups = readLimitedGroups(data, json("{'4': 2}"), tables());
    std::vector<std::string> names;
    std::ranges::transform(groups, std::back_inserter(names), &LimitedGroup::name);
    ASSERT_THAT(names, ElementsAre("1", "4", "5", "6", "7", "8"));
    // The waiting counts are keyed by group name: '4': 2 belongs to the second group kept.
    EXPECT_EQ(groups[1].waiting, 2);
    // The data lists 12 before 11, yet 12 with its progress of 7 is expected at index 1, so the
    // order sent is not the order kept.
    EXPECT_EQ(groups[1].tasks.at(1).progress, 7);
}

TEST_F(LimitedGroups, OpenAtTheTaskThatMattersMost)
{
    // From the top: c is claimed, f finished, and a dot still to do.
    const std::pair<std::string, int> cases[] = {{"cff.", 1}, {"ccc..", 2}, {"...", 0}, {"ccc", 0}};
    // Indexes count from 0. "cff." opens at 1, the first finished but unclaimed task. "ccc.." has
    // nothing to claim and opens at 2, the last claimed one. All to do or all claimed gives 0.
    for (const auto& [states, shown] : cases) {
        LimitedGroup group;
        for (const char state : states)
            group.tasks.push_back({.isFinished = state != '.', .isAccepted = state == 'c'});
        EXPECT_EQ(group.taskToShow(), shown) << states;
    }
}

struct EventsHub : testing::Test {
    EventsHub()
    {
        for (const char* line : {"login", "tap ui_btn_activity"})
            m_driver.run(line);
    }

    // Must stay declared before the driver, which takes its path on construction and is destroyed
    // first.
    TemporaryDirectory m_directory;
    drive::Driver m_driver{{.dataDir = m_directory.path(), .profile = server::Profile::Veteran}};
};

TEST_F(EventsHub, FallsBackToTheFirstTabWhenTheRememberedOneIsGone)
{
    m_driver.run("tap tab_ActivityChangeLayer");
    m_driver.run("tap ui_btn_bag");
    player()["homeEvent"] = Json::objectValue;
    hub().replaceLayer("ActivityLayer");
    m_driver.wait(1);

    EXPECT_TRUE(drive::Stage::has("DailyReward"));
    EXPECT_EQ(drive::Stage::find("img_tab").size(), 4U);
}

TEST_F(EventsHub, GrantsWhatAPageAskedForAfterThatPageIsGone)
{
    for (const char* line : {"tap tab_DailyReward", "until ui_btn_get", "wait 1"})
        m_driver.run(line);
    const Vec2 button = drive::Stage::find("ui_btn_get").front()->worldBounds().center();
    m_driver.run(fmt::format("down 1 {} {}", button.x, button.y));
    m_driver.run("up 1");
    // The reply must still be outstanding when the page is replaced below; had it already come,
    // the test would prove nothing about a page that is gone.
    ASSERT_EQ(game().netState(), NetStateWaiting);
    hub().replaceLayer("BagLayer");

    m_driver.run("state attadd.coins 6000");
    m_driver.run("state homeEvent.dailyMark 0");
    m_driver.run("insync");
}

TEST_F(EventsHub, TheSongGivesWayToTheHubsMusicWhenThePageIsLeft)
{
    m_driver.run("tap ui_btn_listen");
    m_driver.run("absent ui_btn_listen");
    EXPECT_EQ(Sound::currentMusic(), "ef_activity_listen.mp3");
    m_driver.run("tap tab_DailyReward");
    EXPECT_EQ(Sound::currentMusic(), "mu_bg_operator.mp3");
}

TEST_F(EventsHub, ASongHeardElsewhereLeavesNoCounterBelowZero)
{
    m_driver.run("until ui_btn_listen");
    // Sent past the page, so its listen button is still there to tap although the server has
    // already counted the song.
    Request("activity.recoverpower.use").send();
    m_driver.wait(1);
    m_driver.run("tap ui_btn_listen");
    m_driver.run("absent ui_btn_listen");
    m_driver.run("state homeEvent.recoverPower 0");
}

/// The server refuses a claim that was made elsewhere meanwhile, and the page adds a word of its own.
void claimGrantedElsewhere(drive::Driver& driver, const std::string& button, const std::function<void()>& claim,
                           const std::string& words)
{
    driver.run("until " + button);
    claim();
    driver.wait(1);
    // The direct claim must raise no dialog of its own, or the words awaited below could not be
    // put down to the tap.
    driver.run("absent AlertDialogLayer");
    driver.run("tap " + button);
    driver.run(fmt::format("until \"{}\"", words));
}

TEST_F(EventsHub, TellsOfACheckInThatTheServerHasAlreadyGranted)
{
    m_driver.run("tap tab_DailyReward");
    claimGrantedElsewhere(
        m_driver, "\"Day 5\"~ui_btn_get", [] { Request("activity.daymark.checkin").send(); }, "ALREADY_MARK");
}

TEST_F(EventsHub, TellsOfALimitedTaskThatTheServerHasAlreadyGranted)
{
    // The direct request and the button tapped must mean the same task, or the server would have
    // no reason to refuse the second claim.
    constexpr int WinThreeStages = 73100001;
    m_driver.run("tap ui_btn_Return");
    m_driver.run("tap ui_btn_limit");
    claimGrantedElsewhere(
        m_driver, "\"Win 3 stages\"~ui_btn_get",
        [] { Request("periodactivity.accept").param("code", WinThreeStages).send(); }, "TASK_ACCEPT_ALREADY");
}

} // namespace
} // namespace qen
