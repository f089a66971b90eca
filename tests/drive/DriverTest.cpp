/*
 * Runs the driver's text commands against a small screen and checks what arrives there and which
 * commands fail. TestScreen builds its nodes from Rows and notes taps and host messages in heard,
 * which the tests compare after a few lines. A command that cannot do its work throws Failure;
 * failureOf() turns that into text, and run() expects there to be none.
 */
#include "tools/drive/Driver.h"

#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/platform/GamePlatform.h"
#include "core/screen/SceneManager.h"
#include "engine/io/Log.h"
#include "engine/ui/Layout.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/drive/Stage.h"

#include <gmock/gmock.h>

namespace qen::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The rows are written from the bottom up, as a list that reuses them might hold them.
constexpr auto Rows = R"({"children": [
    {"name": "row", "rect": [0, 100, 640, 80], "children": [
        {"is": "label", "literal": "Daily gift", "at": [100, 40]},
        {"is": "button", "name": "btn_get", "tag": 2, "literal": "Claimed", "rect": [400, 10, 160, 60]}]},
    {"name": "row", "rect": [0, 300, 640, 80], "children": [
        {"is": "label", "literal": "First win: 50 coins", "at": [100, 40]},
        {"is": "button", "name": "btn_get", "tag": 1, "literal": "Claim", "rect": [400, 10, 160, 60]}]},
    {"name": "clip", "rect": [0, 500, 640, 80], "clip": true, "children": [
        {"is": "button", "name": "btn_out_of_view", "rect": [0, 100, 160, 60]}]},
    {"is": "button", "name": "btn_hidden", "hidden": true, "rect": [0, 700, 160, 60]},
    {"is": "field", "name": "field", "rect": [0, 800, 400, 60]}]})";

/// Stands in for every screen that a host message can reach.
struct TestScreen : GameLayer, Hub, LoginListener, PaymentListener, ShareListener {
    void init() override
    {
        ui = add<Layout>(LayoutLibrary::getInstance().describe(*parseJson(Rows)));
        // In Rows the button is the last child of its row. A node without children gives null,
        // which dynamic_cast hands on, so it gets no handler.
        for (const NodePtr& row : ui->children())
            if (auto* button = dynamic_cast<Button*>(row->children().empty() ? nullptr : row->children().back().get()))
                button->onTap([this, button] { heard.push_back(fmt::format("tap {}", button->tag())); });
    }

    std::shared_ptr<GameLayer> getRegisterLayer(std::string_view) const override
    {
        return scenes().getRegisterScene("MainScene");
    }
    void tokenLogin(const std::string& token, const std::string& user) override { heard.push_back(user + " " + token); }
    void loginErr() override { heard.emplace_back("login error"); }
    void checkOrder(const std::string& order) override { heard.push_back("paid " + order); }
    void checkPaidOrders() override {}
    void shareWXSuccess() override { heard.emplace_back("shared"); }

    std::shared_ptr<Layout> ui;
    std::vector<std::string> heard;
};

class DriverTest : public testing::Test {
protected:
    DriverTest()
    {
        // Scenes outlive a test, so those that another left are cleared first. The frame at the
        // end lets the new scene take its place before the first command.
        scenes().popAllScene();
        scenes().registerScene("LoginScene", screen, false);
        scenes().replaceScene("LoginScene");
        driver.frame();
    }

    void run(std::initializer_list<const char*> lines)
    {
        for (const char* line : lines)
            EXPECT_EQ(failureOf(line), "") << line;
    }

    // Gives the message of the failure, or an empty text if the line succeeded. Other exceptions
    // pass through and fail the test.
    std::string failureOf(const std::string& line)
    {
        try {
            driver.run(line);
            return {};
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    TemporaryDirectory data;
    Driver driver{{.dataDir = data.path()}};
    std::shared_ptr<TestScreen> screen = make<TestScreen>();
};

TEST_F(DriverTest, NamesFindWhatAPlayerSees)
{
    // Names count from the top of the screen, not in the order of the tree: the row at y 300 is
    // written second, yet its button, tag 1, is the first btn_get. A quoted text matches whole
    // words, so "Claim" does not find "Claimed", and ~ picks the button beside the text.
    const std::pair<const char*, const char*> cases[] = {
        {"btn_get", "tap 1"},
        {"btn_get:2", "tap 2"},
        {"row:2/btn_get", "tap 2"},
        {"\"Claim\"", "tap 1"},
        {"\"Claimed\"", "tap 2"},
        {"\"Daily gift\"~btn_get", "tap 2"},
        {"\"win: 50\"~btn_get", "tap 1"},
    };
    for (const auto& [name, tap] : cases) {
        driver.run(fmt::format("tap {}", name));
        EXPECT_THAT(std::exchange(screen->heard, {}), ElementsAre(tap)) << name;
    }
    for (const char* name : {"btn_hidden", "btn_out_of_view", "btn_get:3", "clip/btn_get", "\"Dail\""})
        EXPECT_FALSE(Stage::has(name)) << name;
}

TEST_F(DriverTest, ATapWaitsForWhatIsInTheWay)
{
    // A tap waits for the button to be free and fails if that takes too long, while a poke
    // succeeds even though the veil keeps the touch from the button. The timer below runs on the
    // covered screen during the second tap's wait.
    const auto veil = make<PopLayer>();
    scenes().registerScene("Veil", veil, true);
    scenes().pushScene("Veil");
    EXPECT_EQ(failureOf("tap btn_get"), "btn_get takes no touches");
    run({"poke btn_get"});
    EXPECT_THAT(screen->heard, testing::IsEmpty());

    screen->scheduleOnce(2, [&] { veil->close(); });
    run({"tap btn_get"});
    EXPECT_THAT(screen->heard, ElementsAre("tap 1"));
}

TEST_F(DriverTest, ChecksPassOnlyWhenTheyAreTrue)
{
    player()["bag"] = *parseJson(R"([{"code": "7", "amount": 3}, {"code": 8, "name": "a b"}])");
    // The field is tapped first so that it takes the typing. In a state path code=7 finds an entry
    // by its value, even one kept as text, a number counts from 0, # is the length, and an index
    // past the end reads as null.
    run({"tap field", "type Zoë 琴!", "erase 1", "expect field Zoë 琴", "expect row:2 Daily gift Claimed",
         "state bag.code=7.amount 3", "state bag.1.name \"a b\"", "state bag.# >= 2", "state bag.2 null"});

    for (const char* line : {"expect field 琴!", "expect nothing x", "until nothing 1", "absent row", "logged never",
                             "state bag.code=7.amount > 3", "state bag.0.code != 7", "insync", "up 1", "wait soon"})
        EXPECT_NE(failureOf(line), "") << line;

    // A picture logged as missing fails the command that is running at the time, even a plain
    // wait.
    screen->scheduleOnce(1, [] { Log::missing("picture", "sword.png"); });
    EXPECT_THAT(failureOf("wait 2"), HasSubstr("sword.png"));
}

// An empty second text means that lint must pass. The first label lands at (110, 140), ten units
// from the gift's at (100, 140). The label on the plate lands there too, but its picture lies
// between the texts. A text cut by a clip is a fault, except in pnl_marquee and in a scroll.
TEST_F(DriverTest, LintFindsTextsThatCannotBeRead)
{
    // Each over the rows of the test screen, which read well.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"is": "label", "literal": "Over the gift", "at": [110, 140]})", "overlaps"},
        {R"({"picture": "ui/panel.png", "rect": [0, 100, 640, 80], "children": [
            {"is": "label", "literal": "On a plate over the gift", "at": [110, 40]}]})",
         ""},
        {R"({"is": "label", "literal": "Fine print", "font": 12, "at": [320, 640]})", "12.0 points"},
        {R"({"rect": [0, 600, 100, 40], "clip": true, "children": [
            {"is": "label", "literal": "A long line in a short window", "at": [50, 20]}]})",
         "cut by the window"},
        {R"({"name": "pnl_marquee", "rect": [0, 600, 100, 40], "clip": true, "children": [
            {"is": "label", "literal": "A ticker that scrolls by", "at": [50, 20]}]})",
         ""},
        {R"({"is": "scroll", "rect": [0, 600, 100, 40], "clip": true, "children": [{"rect": [0, -20, 400, 60], "children": [
            {"is": "label", "literal": "A row scrolled half out of view", "at": [150, 30]}]}]})",
         ""},
        {R"({"picture": "ui/pill.png", "rect": [200, 600, 80, 36], "children": [
            {"is": "label", "literal": "Too long for its pill", "at": [40, 18]}]})",
         "sticks out of"},
    };
    run({"lint"});
    for (const auto& [spec, fault] : cases) {
        // fmt turns the doubled braces into single ones and puts the spec between the square
        // brackets.
        const auto extra = screen->ui->add<Layout>(
            LayoutLibrary::getInstance().describe(*parseJson(fmt::format(R"({{"children": [{}]}})", spec))));
        driver.frame();
        const std::string failure = failureOf("lint");
        if (*fault == 0)
            EXPECT_EQ(failure, "") << spec;
        else
            EXPECT_THAT(failure, HasSubstr(fault)) << spec;
        // Left in place, it would show up in the lint of the next case.
        extra->removeFromParent();
    }
}

TEST_F(DriverTest, HostMessagesReachTheirScreens)
{
    // A login needs a user, a token and a platform, so two parts or an empty user are ignored.
    run({"host 104 order-1", "host 105", "host 999", "host 102", "host 102 user;token", "host 102 ;token;3"});
    EXPECT_THAT(screen->heard, testing::IsEmpty());

    // Only the first two semicolons divide the message, so the platform keeps its own as "3;4".
    // The token must not show in the log.
    run({"host 102 user;secret;3;4", "host 103"});
    EXPECT_THAT(screen->heard, ElementsAre("user secret", "login error"));
    EXPECT_EQ(GamePlatform::getPlatformID(), "3;4");
    EXPECT_THAT(driver.log().lastLines(100), testing::Not(HasSubstr("secret")));

    const auto main = make<TestScreen>();
    scenes().registerScene("MainScene", main, false);
    run({"host 104 order-1", "host 105"});
    // Nobody has logged in: the share is dropped, the payment kept for the next login.
    EXPECT_THAT(main->heard, ElementsAre("paid order-1"));

    // With a level the player counts as logged in, so the share now arrives.
    player()["attribute"]["level"] = 1;
    // Of the last text only the part before the first semicolon, order-2, is reported as paid.
    GamePlatform::pay(1, 6, "60 diamonds", "order-2;extra;10001");
    run({"host 105"});
    EXPECT_THAT(main->heard, ElementsAre("paid order-1", "paid order-2", "shared"));
}

} // namespace
} // namespace qen::drive
