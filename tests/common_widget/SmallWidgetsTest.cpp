/*
 * Tries a handful of small widgets and actions on a stage: a button that looks at its pixels, a
 * speed drum, counting, shaking and bobbing actions, a row of tabs, closing by a tap outside, and
 * the countdown text. Touches are given in stage points and time advances with wait(), so
 * positions and texts can be compared at exact moments. The button has a fixture of its own
 * because it needs a render context before it is built.
 */
#include "common_widget/CustomActions.h"
#include "common_widget/IrregularButton.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/SpeedImgNode.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/render/OffscreenContext.h"
#include "tests/support/StageTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace qen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpriteButton : public StageTest {
protected:
    SpriteButton()
    {
        m_button->setPosition(100, 100);
        m_button->addBtnEvent([this](IrregularButton&) { ++m_clicks; });
    }

    // Declared before the button, since members are built in this order and the context must exist
    // when the button is made.
    const OffscreenContext m_context;
    std::shared_ptr<IrregularButton> m_button =
        m_scene->add<IrregularButton>("ui/round.png", "ui/round_pressed.png", "ui/glow_white.png");
    int m_clicks = 0;
};

TEST_F(SpriteButton, ClicksOnPaintedPixelsWithinTenPoints)
{
    // The limit goes by axis and not by distance. 10.9 across and 10 down are 14.8 points in a
    // straight line and still click, while 11 across does not.
    drag({100, 100}, {110.9F, 90});
    EXPECT_EQ(m_clicks, 1);
    drag({100, 100}, {111, 100});
    // A corner of the round picture, 34 points from the centre both ways. It is inside the
    // button's rectangle but not painted, so it counts only once the alpha check is off.
    tap({66, 134});
    EXPECT_EQ(m_clicks, 1);
    m_button->enableCheckAlpha(false);
    tap({66, 134});
    EXPECT_EQ(m_clicks, 2);

    down({100, 100});
    EXPECT_EQ(m_button->picture().name, "ui/round_pressed.png");
    TouchDispatcher::getInstance().cancelAll();
    // A touch that is cancelled over the button counts as a click, and the normal picture returns.
    EXPECT_EQ(m_clicks, 3);
    EXPECT_EQ(m_button->picture().name, "ui/round.png");
}

TEST_F(SpriteButton, DoesNotClickWhenItWasDraggedAlong)
{
    down({100, 100});
    m_button->setX(300);
    // The finger is on the same spot of the button as before, but 200 points further on the stage,
    // and that rules out a click.
    up({300, 100});
    EXPECT_EQ(m_clicks, 0);
}

TEST_F(SpriteButton, WhileDisabledOnlyTellsItsSecondCallbackWhichMayRemoveIt)
{
    m_button->disableTouch();
    EXPECT_FALSE(m_button->takesTouchAt({100, 100}));
    m_button->addBtnDisableEvent([this](IrregularButton& button) {
        // Drops the fixture's reference and takes the button out of the scene. The caller must
        // hold it until the callback returns, as the next line still reads its picture.
        std::exchange(m_button, nullptr)->removeFromParent();
        EXPECT_EQ(button.picture().name, "ui/glow_white.png");
    });
    tap({100, 100});
    EXPECT_EQ(m_button, nullptr);
    EXPECT_EQ(m_clicks, 0);
}

using SmallWidgets = StageTest;

TEST_F(SmallWidgets, TheSpeedDrumRollsRoundAndStoresItsSpeed)
{
    const TemporaryDirectory directory;
    // turnSpeed stores the speed, so the settings get a directory that vanishes with the test.
    Files::setWritableDir(directory.path());
    const auto drum = m_scene->add<SpeedImgNode>();
    const auto button = make<Button>();
    drum->setSpeed(4);
    drum->turnSpeed(*button);
    // After 4 comes 1. The setting is stored at once, while the button stays off until the drum
    // has stopped.
    EXPECT_EQ(Settings::getInt("speed4Combat"), 1);
    EXPECT_FALSE(button->isTouchEnabled());

    wait(0.2F);
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(drum->node("ui_img_x1").position(), Vec2(33, 50));
    EXPECT_EQ(drum->node("ui_img_x1").opacity(), Opaque);
    // 64 points below the chosen picture at y = 50.
    EXPECT_EQ(drum->node("ui_img_x3").position(), Vec2(33, -14));
    EXPECT_THAT(m_missing, IsEmpty());
}

TEST_F(SmallWidgets, ACountGoesByWholeStepsAndEndsOnItsTarget)
{
    const auto few = m_scene->add<Label>("0");
    const auto many = m_scene->add<Node>()->add<DigitLabel>("digits/white.png", "0");
    few->runAction(CountAction::create(1, 30));
    // Run on the parent: the action finds the digits among its children, while the other one
    // changes the label it runs on.
    many->parent()->runAction(CountAction::create(1, 659));
    wait(0.5F);
    EXPECT_EQ(few->text(), "0");
    // Half of 659 is 329.5 and shows as 300, and half of 30 still shows as 0. The end is exact
    // even when it is no whole step.
    EXPECT_EQ(many->text(), "300");
    wait(0.5F);
    EXPECT_EQ(few->text(), "30");
    EXPECT_EQ(many->text(), "659");
}

TEST_F(SmallWidgets, AShakeAndARestartedBobDoNotDrift)
{
    const auto node = m_scene->add<Node>();
    node->setPosition(50, 50);
    node->runAction(CustomShaky::create(1, 10));
    wait(0.5F);
    EXPECT_NE(node->position().x, 50);
    // The shake fades in proportion to the time left, so halfway the 10 points have shrunk to 5 at
    // most.
    EXPECT_NEAR(node->position().x, 50, 5);
    wait(0.5F);
    EXPECT_EQ(node->position(), Vec2(50, 50));

    for (int restart = 0; restart < 3; ++restart) {
        bob(*node);
        wait(0.3F);
        // Every restart interrupts a bob at its 4 points. If it took that height for the resting
        // place, the next rounds would reach 58 and 62.
        EXPECT_NEAR(node->position().y, 54, 0.01);
    }
}

TEST_F(SmallWidgets, TheChosenTabTakesNoTap)
{
    const auto ui =
        stage(R"({"children": [{"is": "tab", "name": "tab%d", "at": [100, 50], "repeat": [0, 1], "step": [200, 0]}]})");
    std::vector<int> chosen;
    // The row is a temporary that is gone before the first tap, so the tabs must keep what they
    // need themselves. choose(0) already calls back, which gives the first 0.
    TabRow(*ui, {"tab0", "tab1"}, [&](int tab) { chosen.push_back(tab); }).choose(0);
    for (const float x : {100.0F, 300.0F, 300.0F, 100.0F})
        tap({x, 50});
    EXPECT_THAT(chosen, ElementsAre(0, 1, 0));
}

TEST_F(SmallWidgets, ATapOutsideClosesOnceAShowing)
{
    const auto ui = stage(R"({"children": [{"name": "box", "rect": [100, 100, 200, 200]},
                                           {"is": "button", "rect": [400, 100, 100, 100]}]})");
    int closes = 0;
    closeOnOutsideTap(
        ui->node("box"), [&] { ++closes; }, 36);
    drag({200, 200}, {600, 600});
    tap({450, 150});
    EXPECT_EQ(closes, 0);
    // 20 points inside the left edge of the box, less than the 36 passed above. Together with the
    // next tap it makes a single close.
    tap({120, 200});
    tap({600, 600});
    EXPECT_EQ(closes, 1);

    // Entering the scene again begins a new showing, which may close once more.
    m_scene->addChild(ui);
    tap({600, 600});
    EXPECT_EQ(closes, 2);
}

TEST(Countdown, ShowsHoursUnpaddedAndNeverLessThanZero)
{
    // 3909 s = 1 h + 5 min + 9 s. Minutes and seconds have two digits, hours as many as they need.
    EXPECT_EQ(countdownText(3909, " : "), "1 : 05 : 09");
    EXPECT_EQ(countdownText(100 * 3600), "100:00:00");
    EXPECT_EQ(countdownText(-5), "0:00:00");
}

} // namespace
} // namespace qen
