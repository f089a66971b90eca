/*
 * Opens and closes scenes by name and then reads what the layers underneath recorded. The fixture
 * registers two pop-ups before a test body runs, so a push by name reaches the very objects that
 * the test inspects afterwards. Answers travel downwards: a closing layer hands its result to the
 * one it covered, and the screen at the bottom stays.
 */
#include "core/GameManager.h"
#include "tests/support/ScreenTest.h"

namespace qen {

using testing::ElementsAre;

class Navigation : public ScreenTest {
protected:
    Navigation()
    {
        scenes().registerScene("First", m_first, true);
        scenes().registerScene("Second", m_second, true);
    }

    std::shared_ptr<Listening<PopLayer>> m_first = make<Listening<PopLayer>>();
    std::shared_ptr<Listening<PopLayer>> m_second = make<Listening<PopLayer>>();
};

TEST_F(Navigation, APopUpKeepsItsFirstArgumentAndAnswersTheScreenBelowIt)
{
    scenes().pushScene("First", "kept");
    scenes().pushScene("First", "dropped");
    scenes().pushScene("Second");
    EXPECT_EQ(m_first->enterArg().asString(), "kept");

    // The 2 closes "Second" and reaches "First", and the 1 closes "First" and reaches the screen.
    // The 0 finds nothing left to close, so neither list grows. Had the repeated push stacked a
    // second "First", the 1 would have gone to "First" instead.
    scenes().popScene(2);
    scenes().popScene(1);
    scenes().popScene(0);
    EXPECT_THAT(m_first->results, ElementsAre(2));
    EXPECT_THAT(m_screen->results, ElementsAre(1));
}

TEST_F(Navigation, ClosingAllLeavesOnlyTheScreen)
{
    scenes().pushScene("First");
    scenes().pushScene("Second");
    GameManager::showConnecting(true);
    showSystemDialog("Oops", AlertOk);
    scenes().getCurAnimNode();

    scenes().popAllScene();
    EXPECT_EQ(scenes().getCurSceneMgr()->children().size(), 1U);
    // Five calls above put something over the screen. The answers are summed over both listeners,
    // so the test does not fix who hears which.
    EXPECT_EQ(m_first->results.size() + m_screen->results.size(), 5U);
}

TEST_F(Navigation, OnlyTheRunningScreenHearsThatTheGameWasPutAway)
{
    scenes().pushScene("First");
    GameManager::showConnecting(true);
    scenes().pauseCurScene();
    scenes().resumeCurScene();
    EXPECT_THAT(m_screen->heard, ElementsAre("pause", "resume"));
    EXPECT_THAT(m_first->heard, testing::IsEmpty());
}

TEST_F(Navigation, AToastClosesItselfAndNotWhatOpenedOverIt)
{
    showAlertDialog("Saved", AlertToast, 7, 8);
    scenes().pushScene("First");
    // The toast must still be there after 1.15 seconds and be gone after 1.25.
    wait(1.15F);
    EXPECT_TRUE(isOpen("AlertDialogLayer"));
    wait(0.1F);
    EXPECT_FALSE(isOpen("AlertDialogLayer"));
    EXPECT_TRUE(isOpen("First"));
    EXPECT_THAT(m_screen->results, ElementsAre(Value()));
}

TEST_F(Navigation, NothingStaysStuckInASceneThatWasLeft)
{
    toast("Saved");
    GameManager::showConnecting(true);
    scenes().replaceScene("LoginScene");
    wait(0.1F);
    GameManager::showConnecting(false);
    showAlertDialog("Title\nSmall print", AlertOk);
    EXPECT_EQ(layoutIn("AlertDialogLayer").label("ui_text_sub_ctn").text(), "Small print");
    press("AlertDialogLayer", "ui_btn_ok_0");

    scenes().replaceScene("Screen");
    wait(0.1F);
    EXPECT_EQ(scenes().getCurSceneMgr()->children().size(), 1U);
}

TEST_F(Navigation, TheSystemDialogTakesTheTouchesFromAnAlertThatOpensUnderIt)
{
    showSystemDialog("No connection", AlertOk);
    showAlertDialog("login failed!", AlertOk);
    press("SystemDialogLayer", "ui_btn_ok_0");
    EXPECT_FALSE(isOpen("SystemDialogLayer"));
    EXPECT_TRUE(isOpen("AlertDialogLayer"));
}

TEST_F(Navigation, AConfirmationRunsOnlyOnOkAndAfterClosing)
{
    int sold = 0;
    // The callback adds 1 when the dialog has already closed and 100 when it is still open.
    // Running on cancel too would give 2, so a sum of 1 proves both halves of the rule.
    const auto ask = [&] { confirm("Sell?", *m_screen, [&] { sold += isOpen("AlertDialogLayer") ? 100 : 1; }); };
    ask();
    press("AlertDialogLayer", "ui_btn_cancel");
    ask();
    press("AlertDialogLayer", "ui_btn_ok");
    EXPECT_EQ(sold, 1);
}

} // namespace qen
