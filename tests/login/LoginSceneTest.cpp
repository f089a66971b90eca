// The start of the login screen: the version check (who may play on, who must update) and the platform's token login.
#include "login/LoginScene.h"
#include "core/platform/GamePlatform.h"
#include "core/platform/Host.h"
#include "core/platform/LoginData.h"
#include "data/Deployment.h"
#include "data/InfoMap.h"
#include "engine/io/Json.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScreenTest.h"

#include <fmt/format.h>

namespace qen {
namespace {

using testing::ElementsAre;

// Runs the login scene against a small HTTP server on this machine, while the fixture itself plays
// the host. Entering the scene sends the version check; its answer leads to an alert or on to the
// login, and an accepted login goes on to ask for the last area. The server's handlers count the
// requests and keep their bodies, and the tests compare these with the alerts on screen. Replies
// are read from the fixture's fields when a request comes in, so a test sets them before the step
// that sends it. After each step the transfers and frames must be run before anything is checked.
constexpr auto UpdatePage = "https://qen.example/update";

// Is the game's host as well as the test, so whatever the scene asks of the platform lands in the
// fields below.
class LoginTest : public ScreenTest, public Host {
protected:
    LoginTest()
    {
        Host::install(this);
        // The answer is looked up at each request, so a test may change it between a check and its
        // retry.
        m_server.Post("/area/version", [this](const httplib::Request&, httplib::Response& response) {
            ++m_checks;
            response.set_content(m_answer, "application/json");
        });
        // This server turns every login down, unless a test says otherwise.
        for (const char* login : {"/auth/simple", "/auth/morsil"}) {
            m_server.Post(login, [this](const httplib::Request& request, httplib::Response& response) {
                m_loginBodies.push_back(request.body);
                response.set_content(m_loginAnswer, "application/json");
            });
        }
        // Matches every path that ends this way, whatever comes before it.
        m_server.Get(".*/area/last", [this](const httplib::Request&, httplib::Response& response) {
            ++m_lastAreaQueries;
            response.set_content(R"({"rc": 0, "data": {"lastArea": {"areaId": 1, "name": "1#Dawn", "state": 0},)"
                                 R"( "total": 1}})",
                                 "application/json");
        });
        // An area that says nothing of where it lies.
        m_server.Post("/area/enter", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"rc": 0, "data": {}})", "application/json");
        });
        // Starts once all handlers are in place, and before its address is handed to the game.
        m_server.start();
        Deployment::getInstance().serverAddress = m_server.url("/");
        LoginData::getInstance().init();
        GamePlatform::setPlatInfo({"1", "1", "0"});
        scenes().registerScene("Login", make<LoginScene>(), false);
    }

    ~LoginTest() override
    {
        // The client stops before the server and the fields go, as members are destroyed after
        // this body. The host is taken out last, because it is this very object.
        HttpClient::getInstance().shutdown();
        Host::install(nullptr);
    }

    std::string getMac() override { return "device-1"; }
    std::string getStrAppVersion() override { return "1.2.3"; }
    void openURL(const std::string& url) override { m_opened.push_back(url); }
    void sendMessage(int code) override { m_messages.push_back(code); }
    bool callOnStartGame() override { return m_mayStartGame; }

    void answer(std::string_view current, std::string_view min)
    {
        // Doubled braces come out as single ones. The values "0" and "0" give a "data" with
        // "current" and "min" both "0", and the update page as "url".
        m_answer = fmt::format(R"({{"rc": 0, "data": {{"current": "{}", "min": "{}", "url": "{}"}}}})", current, min,
                               UpdatePage);
    }

    void enterLogin()
    {
        scenes().replaceScene("Login");
        deliver();
    }

    /// Until the alert that the replies open stands still.
    static void deliver()
    {
        constexpr float AlertOpening = 1;
        // A reply can send the next request, as the version check leads to the login and that to
        // the last area. Each round waits for the transfers and then runs a frame to let the scene
        // act on them.
        for (int round = 0; round < 3; ++round) {
            Transfers::waitUntilIdle();
            wait(Director::FrameInterval);
        }
        wait(AlertOpening);
    }

    static std::string alertText()
    {
        // A closed alert gives an empty text, so tests can also check that none has opened.
        return isOpen("AlertDialogLayer") ? layoutIn("AlertDialogLayer").node("ui_text_area_content").shownText() : "";
    }

    /// The buttons that the alert offers, or none while it is closed.
    static std::vector<std::string> alertButtons()
    {
        std::vector<std::string> shown;
        if (!isOpen("AlertDialogLayer"))
            return shown;
        // The result follows this order and not the one on screen, and expectations must list the
        // buttons the same way.
        for (const char* button : {"ui_btn_ok_0", "ui_btn_cancel", "ui_btn_ok"})
            if (layoutIn("AlertDialogLayer").node(button).isShown())
                shown.emplace_back(button);
        return shown;
    }

    std::string m_answer;
    // Any test that needs an accepted login has to replace this refusal first.
    std::string m_loginAnswer = R"({"rc": 1})";
    int m_lastAreaQueries = 0;
    int m_checks = 0;
    std::vector<std::string> m_loginBodies;
    std::vector<std::string> m_opened;
    std::vector<int> m_messages;
    // The host's word on whether a touch may start the game; no until a test changes it.
    bool m_mayStartGame = false;
    LoopbackServer m_server;
};

TEST_F(LoginTest, TheSameVersionOrAnOpenServerGoesStraightToTheLogin)
{
    // The least version 9.9.9 would shut out 1.2.3, so getting through shows that it is not looked
    // at in either case.
    for (const char* current : {"0", "1.2.3"}) {
        answer(current, "9.9.9");
        enterLogin();
        EXPECT_EQ(m_loginBodies.size(), 1) << current;
        EXPECT_EQ(alertText(), "login failed!") << current;
        // The second round must count its own login only, and has to leave the scene to enter it
        // afresh.
        m_loginBodies.clear();
        scenes().replaceScene("Screen");
        deliver();
    }
}

TEST_F(LoginTest, BelowTheLeastVersionOnlyOkIsOfferedAndItOpensTheUpdateAndAsksAgain)
{
    answer("1.4.0", "1.3.0");
    enterLogin();
    // 1.2.3 is below 1.3.0, so there is no button to put the update off.
    ASSERT_THAT(alertButtons(), ElementsAre("ui_btn_ok_0"));
    EXPECT_EQ(m_loginBodies.size(), 0);

    press("AlertDialogLayer", "ui_btn_ok_0");
    deliver();
    EXPECT_THAT(m_opened, ElementsAre(UpdatePage));
    // The button also sends a second check. Its answer is the same, so the same alert is back and
    // still no login has gone out.
    EXPECT_EQ(m_checks, 2);
    EXPECT_THAT(alertButtons(), ElementsAre("ui_btn_ok_0"));
    EXPECT_EQ(m_loginBodies.size(), 0);
}

TEST_F(LoginTest, AnOptionalUpdateCanBePutOff)
{
    // Each part counts as a number: 1.2.3 is above the least version 1.1.20, and below 1.10.0.
    answer("1.10.0", "1.1.20");
    enterLogin();
    ASSERT_THAT(alertButtons(), ElementsAre("ui_btn_cancel", "ui_btn_ok"));

    press("AlertDialogLayer", "ui_btn_cancel");
    deliver();
    EXPECT_TRUE(m_opened.empty());
    EXPECT_EQ(m_checks, 1);
    // Putting the update off leads straight to the login, without a new check.
    EXPECT_EQ(m_loginBodies.size(), 1);
}

TEST_F(LoginTest, ARefusedCheckGoesNoFurtherUntilItIsRetriedWithSuccess)
{
    m_answer = R"({"rc": 5})";
    enterLogin();
    EXPECT_EQ(alertText(), "Can't check version!");
    EXPECT_EQ(m_loginBodies.size(), 0);

    // Must change before Retry is pressed, as the repeated check takes the answer that is set by
    // then.
    answer("0", "0");
    press("SystemDialogLayer", "ui_btn_retry");
    deliver();
    EXPECT_EQ(m_checks, 2);
    EXPECT_EQ(m_loginBodies.size(), 1);
    EXPECT_EQ(alertText(), "login failed!");
}

TEST_F(LoginTest, APlatformLoginSendsTheHostsTokenAndSendsItAgainWhenTheScreenIsTouched)
{
    // Must be set before the scene is entered: it makes the scene ask the host for a login instead
    // of sending one itself.
    LoginData::getInstance().set3Platform();
    answer("0", "0");
    enterLogin();
    EXPECT_THAT(m_messages, ElementsAre(static_cast<int>(HostMessage::StartPlatformLogin)));
    EXPECT_EQ(m_loginBodies.size(), 0);

    LoginScene& login = *scenes().getRegisterScene<LoginScene>("Login");
    login.tokenLogin("opensesame", "7");
    // Dropped, not queued: only the first body arrives below.
    login.tokenLogin("another", "8"); // while the first is under way
    deliver();
    const auto sent = "uid=7&mac=device-1&token=opensesame&platformId=1";
    EXPECT_THAT(m_loginBodies, ElementsAre(sent));
    EXPECT_EQ(alertText(), "login failed!");

    // Refused again after Retry, the player can only close the dialogs and touch the screen.
    press("SystemDialogLayer", "ui_btn_retry");
    deliver();
    press("SystemDialogLayer", "ui_btn_ok_0");
    press("AlertDialogLayer", "ui_btn_ok_0");
    deliver();
    EXPECT_THAT(m_loginBodies, ElementsAre(sent, sent));
    tap({320, 480}); // The host does not let the game start yet.
    deliver();
    EXPECT_EQ(m_loginBodies.size(), 2);

    // With the host's consent the same touch sends the first token a third time, so the scene has
    // kept it through both refusals.
    m_mayStartGame = true;
    tap({320, 480});
    deliver();
    EXPECT_THAT(m_loginBodies, ElementsAre(sent, sent, sent));
}

TEST_F(LoginTest, ASessionIdThatNoRequestCouldCarryEndsTheLogin)
{
    answer("0", "0");
    // Each session comes with the number of last-area queries it should lead to. The first is made
    // only of characters that a URL carries unescaped. The others are empty or hold a space, a
    // line break, the "&" and "=" that part parameters, or an invisible character that turns the
    // direction of text.
    const std::pair<std::string, int> sessions[] = {
        {"5f2c-9A.b_~", 1}, {"", 0}, {"a b", 0}, {"a\nrc err 31", 0}, {"a&service=shop.buy", 0}, {"a\u202E", 0}};
    for (const auto& [session, queries] : sessions) {
        // Built with the JSON library, so that the line break is escaped and reaches the scene as
        // part of the value.
        Json::Value reply(Json::objectValue);
        reply["rc"] = 0;
        reply["data"] = session;
        m_loginAnswer = toJsonText(reply);
        // Counted anew for each session, or the one query of the first would spoil the rounds that
        // expect none.
        m_lastAreaQueries = 0;
        enterLogin();
        deliver();
        EXPECT_EQ(m_lastAreaQueries, queries) << session;
        EXPECT_EQ(alertText(), queries == 0 ? text("relogin31") : "") << session;
        scenes().replaceScene("Screen");
        deliver();
    }
}

TEST_F(LoginTest, ALoginThatMayStillBeRetriedKeepsOthersOutUntilThePlayerGivesItUp)
{
    LoginData::getInstance().set3Platform();
    answer("0", "0");
    enterLogin();
    LoginScene& login = *scenes().getRegisterScene<LoginScene>("Login");
    login.tokenLogin("opensesame", "7");
    deliver();
    ASSERT_TRUE(isOpen("SystemDialogLayer"));
    // The failed login still holds its place while its dialog is open, so this token is ignored.
    login.tokenLogin("another", "8"); // while Retry may still succeed
    deliver();
    const auto first = "uid=7&mac=device-1&token=opensesame&platformId=1";
    EXPECT_THAT(m_loginBodies, ElementsAre(first));

    press("SystemDialogLayer", "ui_btn_retry");
    deliver();
    // Closes the dialog with Retry, but the alert beneath it remains and goes on keeping other
    // logins out.
    press("SystemDialogLayer", "ui_btn_ok_0");
    deliver();
    login.tokenLogin("another", "8"); // still under the alert that tells of the failure
    deliver();
    EXPECT_THAT(m_loginBodies, ElementsAre(first, first));

    // Its OK gives the login up and asks the host for a new one.
    m_messages.clear();
    press("AlertDialogLayer", "ui_btn_ok_0");
    deliver();
    EXPECT_THAT(m_messages, ElementsAre(static_cast<int>(HostMessage::StartPlatformLogin)));
    login.tokenLogin("another", "8");
    deliver();
    EXPECT_THAT(m_loginBodies, ElementsAre(first, first, "uid=8&mac=device-1&token=another&platformId=1"));
}

TEST_F(LoginTest, AnAreaThatAnswersNonsenseLeavesTheWayOpenToAnotherLogin)
{
    LoginData::getInstance().set3Platform();
    // The login is accepted here, so the failure comes later, when the area is entered and its
    // reply has no address.
    m_loginAnswer = R"({"rc": 0, "data": "session-1"})";
    answer("0", "0");
    enterLogin();
    LoginScene& login = *scenes().getRegisterScene<LoginScene>("Login");
    login.tokenLogin("opensesame", "7");
    deliver();
    press("Login", "pnl_server/btn_enter");
    deliver();
    ASSERT_EQ(alertText(), "login failed!");
    press("AlertDialogLayer", "ui_btn_ok_0");
    deliver();

    login.tokenLogin("another", "8");
    deliver();
    // One body from each token: the failed area no longer holds the login, once its alert is
    // closed.
    EXPECT_EQ(m_loginBodies.size(), 2);
}

} // namespace
} // namespace qen
