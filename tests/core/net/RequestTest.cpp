#include "core/Request.h"
#include "core/GameManager.h"
#include "core/net/HeartBeat.h"
#include "core/platform/LoginData.h"
#include "data/Deployment.h"
#include "engine/io/Md5.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScreenTest.h"

namespace qen {

using testing::ElementsAre;
using testing::StartsWith;

class Requests : public ScreenTest {
protected:
    Requests()
    {
        m_server.Post("/api", [this](const httplib::Request& request, httplib::Response& response) {
            m_bodies.push_back(request.body);
            response.status = m_bodies.size() <= m_failures ? 503 : m_status;
            response.set_content(m_answer, "application/json");
        });
        m_server.start();
        LoginData::getInstance().setDMGame(m_server.url("/api"));
        game().setSid("secret");
    }

    ~Requests() override { HttpClient::getInstance().shutdown(); }

    static void deliver()
    {
        Transfers::waitUntilIdle();
        wait(Director::FrameInterval);
    }

    /// The one button of the system dialog, or "" while that is closed.
    static std::string dialogButton()
    {
        for (const NodePtr& button : layoutIn("SystemDialogLayer").node("pnl_buttons").children())
            if (button->isShown())
                return button->name();
        return "";
    }

    Request::Handler counting()
    {
        return [this](const Reply&) { ++m_handled; };
    }

    int m_status = 200;
    /// So many requests fail before the first is answered.
    std::size_t m_failures = 0;
    std::string m_answer = R"({"rc": 0})";
    std::vector<std::string> m_bodies;
    int m_handled = 0;
    LoopbackServer m_server;
};

TEST_F(Requests, AreSignedWithTheirParametersOnEitherSide)
{
    Clock::setWallMs(1700000000123);
    Request("shop.buy").param("code", 7).param("id", ~std::uint64_t{0}).send();
    Request("gift").param("code", formEncoded("a&b=c d")).paramsFirst().send();
    deliver();

    const std::string check = md5Of("1700000000123" + Deployment::getInstance().signingKey).substr(3, 15);
    const std::string system = "time=1700000000123&check=" + check + "&sid=secret";
    EXPECT_THAT(m_bodies, ElementsAre("service=shop.buy&" + system + "&code=7&id=18446744073709551615",
                                      "service=gift&code=a%26b%3Dc%20d&" + system));
}

TEST_F(Requests, EveryKindOfReplyGetsItsVerdict)
{
    const std::string retry = "ui_btn_retry";
    const std::string ok = "ui_btn_ok_0";
    const struct {
        int status;
        std::string body;
        ReplyCodes codes;
        std::string button;
        NetState state;
    } cases[] = {
        {200, R"({"rc": 0})", NoCodes, "", NetStateIdle},
        {200, "[1, 2]", NoCodes, "", NetStateFailed},
        {200, R"({"data": 1})", NoCodes, "", NetStateFailed},
        {200, R"({"rc": 201})", OwnCodes, "", NetStateIdle},
        {200, R"({"rc": 99})", OwnCodes, "", NetStateIdle},
        {200, R"({"rc": 201})", NoCodes, retry, NetStateFailed},
        {200, R"({"rc": 100})", OwnCodes, retry, NetStateFailed},
        {200, R"({"rc": 200})", OwnCodes, retry, NetStateFailed},
        {200, R"({"rc": 109})", OwnCodes, ok, NetStateFailed},
        {200, R"({"rc": 31})", OwnCodes, ok, NetStateFailed},
        {200, R"({"rc": 32})", OwnCodes, ok, NetStateFailed},
        {500, R"({"rc": 0})", OwnCodes, retry, NetStateFailed},
        {200, "<html>", OwnCodes, retry, NetStateFailed},
        {200, R"({"rc": 0)", OwnCodes, retry, NetStateFailed},
        {200, "7", OwnCodes, retry, NetStateFailed},
    };
    for (const auto& [status, body, codes, button, state] : cases) {
        SCOPED_TRACE(body);
        m_status = status;
        m_answer = body;
        m_handled = 0;

        Request("any").silent().send(counting(), codes);
        deliver();
        EXPECT_EQ(dialogButton(), "");

        Request("any").send(counting(), codes);
        deliver();
        EXPECT_EQ(dialogButton(), button);
        EXPECT_EQ(m_handled, button.empty() ? 2 : 0);
        EXPECT_EQ(game().netState(), state);
        EXPECT_FALSE(isOpen("ConnectingLayer"));
        scenes().popAllScene();
    }

    Json::Value reply;
    EXPECT_FALSE(game().onHttpRequestCompleted(reply, {.counted = false}, nullptr, false));
    EXPECT_EQ(dialogButton(), retry);
}

TEST_F(Requests, RetrySendsTheSameBytesOfJustThoseThatFailed)
{
    m_failures = 3;
    Request("abandoned").send(m_screen.get(), counting());
    deliver();
    scenes().popAllScene();

    for (const char* service : {"fails", "fails.too", "succeeds"})
        Request(service).send(m_screen.get(), counting());
    deliver();
    wait(2);
    press("SystemDialogLayer", "ui_btn_retry");
    deliver();

    EXPECT_THAT(std::vector(m_bodies.begin() + 4, m_bodies.end()), ElementsAre(m_bodies[1], m_bodies[2]));
    EXPECT_EQ(m_handled, 3);
}

TEST_F(Requests, ARefusalThatARetryMeetsAgainLetsThePlayerGoOn)
{
    m_answer = R"({"rc": 1302})";
    Request("activity.mark").send(m_screen.get(), counting());
    deliver();
    ASSERT_EQ(dialogButton(), "ui_btn_retry");

    press("SystemDialogLayer", "ui_btn_retry");
    deliver();
    ASSERT_EQ(dialogButton(), "ui_btn_ok_0");
    press("SystemDialogLayer", "ui_btn_ok_0");
    EXPECT_EQ(dialogButton(), "");
    EXPECT_EQ(m_handled, 0);

    // A system error is worth any number of tries.
    m_answer = R"({"rc": 150})";
    Request("shop.buy").send(m_screen.get(), counting());
    deliver();
    press("SystemDialogLayer", "ui_btn_retry");
    deliver();
    EXPECT_EQ(dialogButton(), "ui_btn_retry");
}

TEST_F(Requests, TheOverlayStaysUntilTheLastCountedReply)
{
    Request("first").send([](const Reply&) { EXPECT_TRUE(isOpen("ConnectingLayer")); });
    Request("second").send([](const Reply&) { EXPECT_FALSE(isOpen("ConnectingLayer")); });
    deliver();
}

TEST_F(Requests, ALateReplyReachesThePlayerButNotItsClosedScreen)
{
    const auto popup = make<PopLayer>();
    scenes().registerScene("Popup", popup, true);
    player()["attribute"]["coins"] = 100;
    m_answer = R"({"rc": 0, "data": {"player": {"coins": 250}}})";

    scenes().pushScene("Popup");
    Request("mail.accept").apply(updatePlayer).send(popup.get(), counting());
    popup->close();
    scenes().pushScene("Popup");
    deliver();
    EXPECT_EQ(m_handled, 0);
    EXPECT_EQ(player().section("attadd")["coins"].asInt(), 150);

    m_answer = R"({"rc": 0, "data": {"player": "gone"}})";
    Request("mail.accept").apply(updatePlayer).send();
    deliver();
    EXPECT_EQ(player().attribute("coins").asInt(), 250);
}

TEST_F(Requests, AnEndedSessionLogsOutAndLeavesNothingForTheNextHero)
{
    m_answer = R"({"rc": 31})";
    Request("any").send();
    deliver();
    m_answer = R"({"rc": 0, "data": {"player": {"coins": 250}}})";
    Request("late").silent().apply(updatePlayer).send();
    press("SystemDialogLayer", "ui_btn_ok_0");
    deliver();

    EXPECT_TRUE(isOpen("LoginScene"));
    EXPECT_TRUE(player().isNUll());
}

TEST_F(Requests, AnEndedSessionThatArrivesAfterALogOutSaysNothing)
{
    m_answer = R"({"rc": 31})";
    Request("any").send();
    game().logOut();
    deliver();

    EXPECT_TRUE(isOpen("LoginScene"));
    EXPECT_EQ(dialogButton(), "");
    EXPECT_FALSE(isOpen("ConnectingLayer"));
}

TEST_F(Requests, TheHeartbeatRefreshesThePlayerTwoMinutesAfterTheServersMidnight)
{
    player()["inited"] = true;
    const auto heartBeat = make<HeartBeat>();
    heartBeat->startBeat();
    for (const int minute : {15 * 60 + 59, 16 * 60 + 1, 16 * 60 + 3}) {
        m_answer = fmt::format(R"({{"rc": 0, "data": {}}})", minute * 60'000);
        wait(1.1F);
        deliver();
        deliver();
        Clock::advance(std::chrono::seconds(120));
    }
    const auto beat = StartsWith("service=heartbeat&");
    EXPECT_THAT(m_bodies, ElementsAre(beat, beat, beat, StartsWith("service=player.getInit&")));
}

} // namespace qen
