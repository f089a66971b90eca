/*
 * Checks the newbie guide: how it leads through a script, how it gives way when the script is
 * damaged, and how its progress is saved. The first tests play short scripts written to a
 * temporary folder, over a screen whose button counts the taps that get through. The later ones
 * use the whole game, where a step can be sent to the server and asked for again. A step set with
 * false as second argument is not saved.
 */
#include "core/Features.h"
#include "core/GameManager.h"
#include "core/Request.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "hub/guide/NewbieGuide.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace qen {

/// A guide with a point script of the test's own, over a screen with one button at (100, 100).
class ScriptedGuide : public ScreenTest {
protected:
    // The writable folder is changed first, so that the script is written to and read from the
    // temporary one.
    ScriptedGuide()
    {
        Files::setWritableDir(m_home.path());
        const auto ui = layoutOf(R"({"children": [{"name": "btn", "rect": [50, 50, 100, 100]}]})");
        ui->onTap("btn", [this] { ++m_taps; });
        m_screen->addChild(ui);
    }

    ~ScriptedGuide() override { HttpClient::getInstance().shutdown(); }

    // The script must be on disk before initGuide reads it, and the step set before goOn plays it.
    // A row starts with the step and the corners of its highlight; the number after its text is
    // the kind of step, and the next one the delay in milliseconds.
    void start(const std::string& rows, int step = 201)
    {
        Files::write(Files::writablePath("GuideSteps.csv"), "header\n" + rows);
        m_guide->initGuide();
        m_guide->setStepId(step, false);
        m_guide->goOn();
        wait(0.1F);
    }

    // With equal points this is a plain tap; otherwise the finger goes down at one and is lifted
    // at the other.
    static void tapAndWait(Vec2 from, Vec2 to)
    {
        drag(from, to);
        wait(0.1F);
    }

    const Vec2 Inside{100, 100};
    const Vec2 Outside{400, 400};
    TemporaryDirectory m_home;
    std::shared_ptr<NewbieGuide> m_guide = make<NewbieGuide>();
    int m_taps = 0;
};

TEST_F(ScriptedGuide, PassesOnOnlyAWholeTapOnTheHighlightAfterItsDelay)
{
    start("201,50,50,150,150,1,Tap it,1,1000,0\n299,0,0,0,0,1,,2,0,0\n");
    // The first tap comes before the delay of 1000 ms is over. The two after it are in time, but
    // one ends and the other starts off the highlight; none may reach the button.
    tapAndWait(Inside, Inside);
    wait(1);
    tapAndWait(Inside, Outside);
    tapAndWait(Outside, Inside);
    EXPECT_EQ(m_taps, 0);

    tapAndWait(Inside, Inside);
    EXPECT_EQ(m_taps, 1);
    EXPECT_EQ(m_guide->stepId(), 299);
}

TEST_F(ScriptedGuide, EndsASpeechWithAFingerLiftedAfterItsDelay)
{
    start("201,0,0,0,0,1,Listen,3,1000,0\n299,0,0,0,0,1,,2,0,0\n");
    tapAndWait(Outside, Outside);
    EXPECT_EQ(m_guide->stepId(), 201);

    // On the button, which the speech keeps to itself.
    down(Inside);
    wait(1);
    up(Inside);
    wait(0.1F);
    EXPECT_EQ(m_guide->stepId(), 299);
    EXPECT_EQ(m_taps, 0);
}

TEST_F(ScriptedGuide, ADamagedScriptClosesItsChapterAndFreesTheScreen)
{
    const std::string speech = "201,0,0,0,0,1,Hello,3,0,0\n";
    // In turn: no row after the first, a row cut short, a jump into the next chapter, a last step
    // that is a speech, a highlight off the screen, and no row for the starting step. Each has to
    // end at 299.
    for (const std::string& rows :
         {speech, speech + "202,1,2\n203,0,0,0,0,1,Never,3,0,0\n", speech + "301,0,0,0,0,1,Early,3,0,0\n",
          speech + "299,0,0,0,0,1,Stuck,3,0,0\n", std::string("201,900,0,990,50,1,Off screen,1,0,0\n"),
          std::string("205,0,0,0,0,1,No start,3,0,0\n")}) {
        SCOPED_TRACE(rows);
        start(rows);
        tapAndWait(Outside, Outside);
        EXPECT_EQ(m_guide->stepId(), 299);
        // The rounds share one screen and one counter.
        m_taps = 0;
        tapAndWait(Inside, Inside);
        EXPECT_EQ(m_taps, 1);
    }
}

TEST_F(ScriptedGuide, StepsAsideForAnAlert)
{
    start("201,50,50,150,150,1,Tap it,1,0,0\n");
    showSystemDialog("Oops", AlertOk);
    // The alert's button lies outside the highlight, where the guide would otherwise swallow the
    // tap.
    press("SystemDialogLayer", "ui_btn_ok_0");
    EXPECT_FALSE(isOpen("SystemDialogLayer"));
    EXPECT_TRUE(m_guide->isPlaying());
}

TEST_F(ScriptedGuide, CountsADelayInFramesOfAtMostThirtyMilliseconds)
{
    start("201,0,0,0,0,1,Wait for it,3,2000,0\n");
    const auto isShown = [] {
        const auto view = scenes().getCurSceneMgr()->childByTag(41);
        return view && view->isVisible();
    };
    const auto slowFrames = [](int count) {
        for (int frame = 0; frame < count; ++frame)
            Director::getInstance().tick(0.1F);
    };
    // 0.1 s have passed at full speed; 60 slow frames count as 1.8 s more.
    slowFrames(60);
    EXPECT_FALSE(isShown());
    slowFrames(4);
    EXPECT_TRUE(isShown());
}

TEST_F(ScriptedGuide, HoldsBattlesAtTheSlowestSpeedUntilTheFirstLevelChapterEnds)
{
    for (const auto& [levelStep, speed] : {std::pair(150, 1), std::pair(198, 1), std::pair(199, 3)}) {
        SCOPED_TRACE(levelStep);
        // Set again in each round, because the guide overwrites the setting while it holds the
        // speed at 1.
        Settings::setInt("speed4Combat", 3);
        m_guide->reset();
        m_guide->setStepIdEx(levelStep, false);
        m_guide->goOn();
        EXPECT_EQ(Settings::getInt("speed4Combat"), speed);
    }
}

} // namespace qen

namespace qen::drive {

struct GuideSaveTest : VeteranTest {
    // Asks the server, not the guide, for the step. 0 stands for no reply yet, so this works only
    // for a player whose saved step is not 0.
    int savedPoint()
    {
        int point = 0;
        Request("guide.get").send([&point](const Reply& reply) { point = reply.data()["pointGuide"].asInt(); });
        m_driver.waitUntil([&point] { return point != 0; });
        return point;
    }
};

TEST_F(GuideSaveTest, AFailedSaveIsSentAgain)
{
    const int next = guide().stepId() + GuideSteps::StepsPerChapter;
    run({"server down"});
    guide().setStepId(next, true);
    run({"wait 0.5", "server up"});
    // The save was tried while the server was down and is lost; no new call to setStepId follows,
    // so only the guide's own retry can bring it there by the second check.
    EXPECT_LT(savedPoint(), next);
    run({"wait 3.5"});
    EXPECT_EQ(savedPoint(), next);
}

TEST_F(GuideSaveTest, AnEqualStepCancelsTheSaveAndALowerOneChangesNothing)
{
    const int saved = savedPoint();
    const int next = saved + GuideSteps::StepsPerChapter;
    guide().setStepId(next, true);
    // The same step without saving takes back the save that is still waiting. The lower step after
    // it must neither move the guide back nor start a save of its own.
    guide().setStepId(next, false);
    guide().setStepId(saved + 1, true);
    run({"wait 0.5"});
    EXPECT_EQ(guide().stepId(), next);
    EXPECT_EQ(savedPoint(), saved);
}

} // namespace qen::drive

namespace qen::drive {

TEST_F(NewHeroTest, AClosedFeatureNamesItsLevelOnlyWhenAsked)
{
    // Without a text to show, the question is silent; the wait gives a message time to appear
    // before its absence is checked.
    EXPECT_FALSE(isSystemOpen(Feature::Sweep));
    run({"wait 0.5", R"(absent "Sweeping opens at level 5." 0)"});
    EXPECT_FALSE(isSystemOpen(Feature::Sweep, "sweep_level_unenough"));
    run({R"(until "Sweeping opens at level 5.")"});
    // The threshold itself is enough to open the feature.
    player()["attribute"]["level"] = unlockThreshold(Feature::Sweep);
    EXPECT_TRUE(isSystemOpen(Feature::Sweep, "sweep_level_unenough"));

    guide().reset();
    guide().setStepIdEx(101, false);
    // This feature goes by the guide's step and not by the hero's level: closed at 101, open from
    // 102.
    EXPECT_FALSE(isSystemOpen(Feature::SkipGuideCombat));
    guide().setStepIdEx(102, false);
    EXPECT_TRUE(isSystemOpen(Feature::SkipGuideCombat));
}

} // namespace qen::drive
