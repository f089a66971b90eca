// The dialogues of the story and the stages, from a table of the test's own.
#include "battle/story/DialogLayer.h"
#include "core/GameManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TemporaryDirectory.h"

namespace qen {
namespace {

// The device's settings and the account hold different names and sexes, so that a test can tell
// which of the two a dialogue used.
class DialogTest : public ScreenTest {
protected:
    DialogTest()
    {
        Files::setWritableDir(m_home.path());
        Settings::setString("nickname", "Mira");
        Settings::setInt("sex", 0);
        player()["attribute"] = parseJson(R"({"nickname": "Nova", "sex": 1})").value();
        // Rows with the same key are the successive lines of one dialogue. The quoted line holds a
        // comma, which must not split it.
        Files::write(Files::writablePath("Dialogs.csv"),
                     "Key,Left,Right,Line,Side\n"
                     "60000000_0,player,,Here comes player.,1\n"
                     "60000001_0,player,,\"Is the player here? Yes, player is.\",1\n"
                     "60000001_0,,,Nobody at all.,0\n"
                     "60000001_1,,monster/buzzbit.png,Bzzt.,0\n");
        scenes().registerScene("DialogLayer", m_dialogues, true);
    }

    void open(const std::string& key)
    {
        scenes().pushScene("DialogLayer", key);
        wait(0.5F);
    }

    static void next()
    {
        tap({320, 500});
        wait(0.5F);
    }

    static std::string line() { return layoutIn("DialogLayer").node("lbl_line").shownText(); }
    static bool shows(std::string_view portrait) { return layoutIn("DialogLayer").node(portrait).isVisible(); }

    TemporaryDirectory m_home;
    // Made before the constructor's body runs, so before the writable directory is set and the
    // table written; the layer must not need either while it is being built.
    std::shared_ptr<DialogLayer> m_dialogues = make<DialogLayer>();
};

TEST_F(DialogTest, KnowsItsDialoguesAndNoOthers)
{
    EXPECT_TRUE(m_dialogues->hasDialog("60000001_0"));
    EXPECT_FALSE(m_dialogues->hasDialog("60000002_0"));
    // The key has to match whole: rows begin with this number, but none has it without its suffix.
    EXPECT_FALSE(m_dialogues->hasDialog("60000001"));
}

TEST_F(DialogTest, ShowsOnlyTheSpeakerAndNamesTheHeroWhereverTheLineSaysPlayer)
{
    open("60000001_0");
    // The right portrait is empty, so the left one speaks whatever the side says.
    EXPECT_EQ(line(), "Is the Nova here? Yes, Nova is.");
    EXPECT_TRUE(shows("ui_img_left"));
    EXPECT_FALSE(shows("ui_img_right"));
    EXPECT_EQ(layoutIn("DialogLayer").image("ui_img_left").picture().name, "ui_layout_register_login/register_boy.png");

    // Neither portrait is named in the second row, so nobody is shown.
    next();
    EXPECT_EQ(line(), "Nobody at all.");
    EXPECT_FALSE(shows("ui_img_left"));
    EXPECT_FALSE(shows("ui_img_right"));

    // The tap after the last line closes the layer, and the suffix _0 makes the answer the opening
    // one.
    next();
    EXPECT_FALSE(isOpen("DialogLayer"));
    ASSERT_EQ(m_screen->results.size(), 1U);
    EXPECT_EQ(m_screen->results[0], BattlePopCode::OpeningDialogueOver);
}

TEST_F(DialogTest, TheTutorialsDialoguesNameTheHeroAsTheDeviceRemembersIt)
{
    // This key takes name and sex from the settings, Mira and 0, although the account says Nova
    // and 1.
    open("60000000_0");
    EXPECT_EQ(line(), "Here comes Mira.");
    EXPECT_EQ(layoutIn("DialogLayer").image("ui_img_left").picture().name,
              "ui_layout_register_login/register_girl.png");
}

TEST_F(DialogTest, TheClosingDialogueAnswersWithItsOwnCode)
{
    // The suffix _1 selects the closing code. Only the right portrait is named, so it speaks.
    open("60000001_1");
    EXPECT_TRUE(shows("ui_img_right"));
    EXPECT_FALSE(shows("ui_img_left"));
    next();
    ASSERT_EQ(m_screen->results.size(), 1U);
    EXPECT_EQ(m_screen->results[0], BattlePopCode::ClosingDialogueOver);
}

TEST_F(DialogTest, WithoutAKeyItClosesAtOnceWithNothing)
{
    // No tap is needed: the layer closes by itself, and the screen below still gets one result, a
    // null one.
    scenes().pushScene("DialogLayer");
    wait(0.5F);
    EXPECT_FALSE(isOpen("DialogLayer"));
    ASSERT_EQ(m_screen->results.size(), 1U);
    EXPECT_TRUE(m_screen->results[0].isNull());
}

} // namespace
} // namespace qen
