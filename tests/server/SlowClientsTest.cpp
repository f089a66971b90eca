// Clients that send a request slowly, or never finish it, on the loopback address: few, and for seconds at most.
#include "server/PromptServer.h"
#include "tests/server/SandboxTest.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace qen::server {
namespace {

using namespace std::chrono_literals;
using SlowClients = SandboxTest;

/// Opens a connection, starts a request and then sends its body a byte every half second, for 8 s at most or until
/// the server hangs up.
void trickle(int port)
{
    constexpr int MostBytes = 16;
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, Loopback, &address.sin_addr);
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string head = "POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000\r\n\r\nservice=";
        send(connection, head.data(), head.size(), MSG_NOSIGNAL);
        for (int sent = 0; sent < MostBytes && send(connection, "h", 1, MSG_NOSIGNAL) == 1; ++sent)
            std::this_thread::sleep_for(500ms);
    }
    close(connection);
}

TEST_F(SlowClients, HoldAWorkerNoLongerThanTheDeadlineAndLetOthersIn)
{
    constexpr int MoreThanWorkers = 6;
    std::vector<std::jthread> slow;
    for (int i = 0; i < MoreThanWorkers; ++i)
        slow.emplace_back(trickle, sandbox.port());
    std::this_thread::sleep_for(300ms);

    const auto start = std::chrono::steady_clock::now();
    const Reply answer = device().post("/area/version", "platformId=1");
    EXPECT_EQ(answer["current"].asString(), "0");
    EXPECT_LT(std::chrono::steady_clock::now() - start, PromptServer::RequestTime + 2s);
}

TEST_F(SlowClients, AThousandIdleConnectionsHoldNoRequestUpForLong)
{
    constexpr int Idle = 1000;
    std::vector<int> idle;
    for (int i = 0; i < Idle; ++i) {
        idle.push_back(::socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(sandbox.port())), .sin_addr = {}};
        inet_pton(AF_INET, Loopback, &address.sin_addr);
        ASSERT_EQ(connect(idle.back(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    std::this_thread::sleep_for(300ms);

    // Twice, for those that are still waiting when the first is answered.
    for (int request = 0; request < 2; ++request) {
        const auto start = std::chrono::steady_clock::now();
        const Reply answer = device().post("/area/version", "platformId=1");
        EXPECT_EQ(answer["current"].asString(), "0");
        EXPECT_LT(std::chrono::steady_clock::now() - start, PromptServer::RequestTime + 1s);
    }
    for (const int connection : idle)
        close(connection);
}

} // namespace
} // namespace qen::server
