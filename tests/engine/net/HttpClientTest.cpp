/*
 * Drives the shared HTTP client against two servers on the local machine and checks what reaches
 * the callbacks. Requests run in the background; their callbacks run in poll, so a test sends,
 * waits for the transfers to go idle, and then polls. One server answers as the game's would or
 * misbehaves on request, while the other only records what should not have been sent to it. The
 * client outlives each test, so the fixture shuts it down at the end.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Curl.h"

#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <latch>

namespace qen {
namespace {

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest()
    {
        server.Get("/hello", [](auto&, auto& response) { response.body = "hello"; });
        server.Post("/echo", [](auto& request, auto& response) { response.body = "echo " + request.body; });
        server.Get("/to-file", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
        // A hostile server sends the login and the session elsewhere, the body too with a 307.
        thief.Post(".*", [this](auto& request, auto&) { stolen.push_back(request.target + " " + request.body); });
        thief.Get(".*", [this](auto& request, auto&) { stolen.push_back(request.target); });
        thief.start();
        for (const int status : {301, 302, 303, 307, 308})
            server.Post("/moved-" + std::to_string(status),
                        [this, status](auto&, auto& response) { response.set_redirect(thief.url("/stolen"), status); });
        server.Get("/moved-here", [](auto&, auto& response) { response.set_redirect("/hello"); });
        // Tells the test that the request has arrived, then keeps it without an answer until the
        // test releases it.
        server.Get("/stall", [this](auto&, auto&) {
            stalled.count_down();
            released.wait();
        });
        // Larger than any reply of the game, with its size announced or not.
        server.Get("/huge", [](auto&, auto& response) { response.body.assign(MostReplyBytes + 1, 'x'); });
        server.Get("/endless", [](auto&, httplib::Response& response) {
            response.set_chunked_content_provider("application/json", [](std::size_t offset, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, '[');
                // Ends after twice the limit, so a client that read on would fail the test instead
                // of hanging it.
                return offset <= 2 * MostReplyBytes && sink.write(chunk.data(), chunk.size());
            });
        });
        server.start();
    }
    // The callbacks hold this, so the client lets go of them before the members are destroyed.
    ~HttpClientTest() override { client.shutdown(); }

    // Turns each reply into one string. A failure is noted by its status, which is 0 when no HTTP
    // answer came.
    void send(HttpRequest request)
    {
        client.send(std::move(request), [this](const HttpResponse& response) {
            answers.push_back(response.succeeded ? response.body : "failed " + std::to_string(response.status));
        });
    }

    // Waiting first makes sure that one poll finds the answers to everything sent so far.
    void deliver()
    {
        Transfers::waitUntilIdle();
        client.poll();
    }

    // The latches and the stolen list are declared before the servers whose handlers use them, so
    // they are destroyed after them.
    std::latch stalled{1};
    std::latch released{1};
    std::vector<std::string> stolen;
    LoopbackServer thief;
    LoopbackServer server;
    HttpClient& client = HttpClient::getInstance();
    std::vector<std::string> answers;
};

TEST_F(HttpClientTest, AnswersArriveOnlyInPollAndInOrder)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero byte, so the body is 6 bytes long and must not be cut off at 3.
    send({server.url("/echo"), "a=1\0&b"s});
    // A request without a callback leaves no trace in the answers and does not disturb their
    // order.
    client.send({server.url("/hello")}, nullptr);
    // An empty body still makes a POST, which /echo requires; leaving the body out makes a GET.
    send({server.url("/echo"), ""});
    send({server.url("/hello")});
    Transfers::waitUntilIdle();
    EXPECT_THAT(answers, testing::IsEmpty());
    client.poll();
    EXPECT_THAT(answers, testing::ElementsAre("echo a=1\0&b"s, "echo ", "hello"));
}

TEST_F(HttpClientTest, ErrorStatusDeadPortAndOtherProtocolsFail)
{
    send({server.url("/nowhere")});
    // Nothing is expected to listen on port 1, so the connection fails without a status.
    send({"http://127.0.0.1:1/"});
    send({"file:///etc/passwd"});
    // The redirect to a file is reported as the 302 it is, not followed.
    send({server.url("/to-file")});
    deliver();
    EXPECT_THAT(answers, testing::ElementsAre("failed 404", "failed 0", "failed 0", "failed 302"));
}

TEST_F(HttpClientTest, FollowsNoRedirectAndSendsNothingElsewhere)
{
    // 307 and 308 ask the client to repeat the method and the body, so following one would hand
    // the form to the other server.
    for (const int status : {301, 302, 303, 307, 308})
        send({server.url("/moved-" + std::to_string(status)), "username=device&userpwd=123456&sid=secret"});
    // A redirect within the same server is refused as well.
    send({server.url("/moved-here")});
    deliver();
    EXPECT_THAT(answers, testing::ElementsAre("failed 301", "failed 302", "failed 303", "failed 307", "failed 308",
                                              "failed 302"));
    EXPECT_THAT(stolen, testing::IsEmpty());
}

TEST_F(HttpClientTest, AServerThatSendsNothingFailsWithinHalfAMinute)
{
    constexpr auto AboutHalfAMinute = std::chrono::seconds(30);
    const auto start = std::chrono::steady_clock::now();
    send({server.url("/stall")});
    // The time limit is tested on a request the server has accepted, not on a failed connection.
    stalled.wait();
    deliver();
    // Lets the handler return, since it would otherwise wait on the latch for good.
    released.count_down();
    EXPECT_THAT(answers, testing::ElementsAre("failed 0"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, AboutHalfAMinute);
}

TEST_F(HttpClientTest, AReplyTooLargeForTheGameFailsAndIsDropped)
{
    std::vector<HttpResponse> responses;
    // The first reply announces a size one byte over the limit. The second comes in chunks without
    // a size, so it can only be caught while it arrives.
    for (const char* path : {"/huge", "/endless"})
        client.send({server.url(path)}, [&](const HttpResponse& response) { responses.push_back(response); });
    deliver();
    ASSERT_THAT(responses, testing::SizeIs(2));
    for (const HttpResponse& response : responses) {
        EXPECT_FALSE(response.succeeded);
        // The part already received is dropped too.
        EXPECT_EQ(response.body.size(), 0U);
        EXPECT_EQ(response.error, "the reply is larger than 4 MiB");
    }
}

TEST_F(HttpClientTest, RequestSentByACallbackWaitsForTheNextPoll)
{
    client.send({server.url("/hello")}, [this](auto&) {
        send({server.url("/hello")});
        // The second answer is therefore ready before the first poll returns, and still has to
        // wait for the next one.
        Transfers::waitUntilIdle();
    });
    deliver();
    EXPECT_THAT(answers, testing::IsEmpty());
    deliver();
    EXPECT_THAT(answers, testing::ElementsAre("hello"));
}

TEST_F(HttpClientTest, ShutdownBreaksOffAStalledTransfer)
{
    send({server.url("/stall")});
    send({server.url("/hello")});
    stalled.wait();
    // Must return although the handler is still waiting. Neither request is answered afterwards,
    // not even /hello, which may have finished.
    client.shutdown();
    released.count_down();

    // The client takes requests again after a shutdown, as the tests that share it require.
    send({server.url("/echo"), "again"});
    deliver();
    EXPECT_THAT(answers, testing::ElementsAre("echo again"));
}

} // namespace
} // namespace qen
