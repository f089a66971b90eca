// What a request may ask of the server, however it is put: a few bytes of it, and one copy of a reply.
#include "server/PromptServer.h"
#include "tests/server/SandboxTest.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qen::server {
namespace {

using RequestLimits = SandboxTest;

/// What came of sending a request of raw bytes.
struct RawExchange {
    /// Everything that the server had taken before it hung up.
    bool sentWhole = false;
    std::string reply;

    // The number begins after the 9 characters of "HTTP/1.1 ", and atoi stops at the space behind
    // it. 0 means that no readable answer came.
    int status() const { return reply.starts_with("HTTP/1.1 ") ? std::atoi(reply.c_str() + 9) : 0; }
    // All that follows the first blank line, as it was sent; a chunked reply is not put together.
    std::string body() const
    {
        const std::size_t end = reply.find("\r\n\r\n");
        return end == std::string::npos ? "" : reply.substr(end + 4);
    }
};

/// Sends `head`, then `body` in pieces of `piece` bytes, each made by `frame` (a chunk of a chunked body, say), and
/// reads what comes back until the server hangs up. Gives up after a few seconds.
RawExchange exchange(int port, const std::string& head, std::size_t bodyBytes,
                     const std::function<std::string(const std::string&)>& frame = {})
{
    constexpr std::size_t Piece = 64 * 1024;
    constexpr int LongestWaitMs = 8000;
    RawExchange result;
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, Loopback, &address.sin_addr);
    // Without a connection the result stays empty: nothing sent whole, and status 0.
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return result;
    }
    // Bounds each send. A server that stops reading but keeps the connection open would otherwise
    // block the test once the buffers are full.
    const timeval patience{.tv_sec = LongestWaitMs / 1000, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const auto sendAll = [&](const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            // send may take only a part, so the loop goes on from there. MSG_NOSIGNAL turns
            // writing to a closed connection into an error; the signal would end the test program.
            const ssize_t count = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return false;
            sent += static_cast<std::size_t>(count);
        }
        return true;
    };
    bool whole = sendAll(head);
    for (std::size_t sent = 0; whole && sent < bodyBytes; sent += Piece) {
        // The last piece may be shorter. 16 MiB make 256 pieces of 64 KiB, and the loop ends early
        // once the server takes no more.
        const std::string piece(std::min(Piece, bodyBytes - sent), 'a');
        whole = sendAll(frame ? frame(piece) : piece);
    }
    // An empty chunk ends a chunked body, so the frame is applied once more to nothing.
    if (whole && frame)
        whole = sendAll(frame(""));
    result.sentWhole = whole;
    // Closes only the sending side: the server sees the end of the request, and its reply can
    // still be read.
    shutdown(connection, SHUT_WR);

    std::array<char, 4096> buffer{};
    // Ends when the server hangs up, on an error, or after 8 seconds without news, and keeps what
    // has arrived.
    for (pollfd ready{.fd = connection, .events = POLLIN, .revents = 0}; poll(&ready, 1, LongestWaitMs) > 0;) {
        const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0)
            break;
        result.reply.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(connection);
    return result;
}

// The length is written in hexadecimal, so 65536 bytes begin with "10000". Empty input gives "0"
// and two line ends, the closing chunk.
std::string chunkOf(const std::string& bytes)
{
    return fmt::format("{:x}\r\n{}\r\n", bytes.size(), bytes);
}

TEST_F(RequestLimits, AnswersEveryRangeWithTheWholeReplyOnce)
{
    const Reply whole = device().get("/getVersion");
    ASSERT_EQ(whole.status, 200);
    // Each "0-" asks for everything from the first byte, so taken literally this would be a
    // thousand copies of the reply.
    std::string thousandParts = "0-";
    for (int part = 1; part < 1000; ++part)
        thousandParts += ",0-";
    const std::pair<const char*, std::string> cases[] = {
        {"a thousand", thousandParts}, {"the first ten bytes", "0-9"}, {"the last five", "-5"}, {"two", "0-1,5-9"}};
    for (const auto& [name, ranges] : cases) {
        SCOPED_TRACE(name);
        const RawExchange asked =
            exchange(sandbox.port(),
                     fmt::format("GET /getVersion HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: bytes={}\r\n\r\n", ranges), 0);
        // 200 and not 206: the range is passed over and the whole reply sent.
        EXPECT_EQ(asked.status(), 200);
        // Compared inside EXPECT_TRUE so that a failure prints the size and not both bodies.
        EXPECT_TRUE(asked.body() == whole.body) << asked.body().size() << " bytes";
    }
}

TEST_F(RequestLimits, EveryRequestHasAByteBudgetHoweverItComes)
{
    // 16 MiB, which has to be more than the socket buffers hold, or sending could finish without
    // the server reading it.
    constexpr std::size_t Flood = 16U << 20U;
    constexpr std::size_t HeaderBytes = 100;
    // Left without its closing blank line, so that each case can add headers of its own.
    const std::string post = "POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: text/plain\r\n";
    std::string manyHeaders = "GET /area/version HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // 167,772 headers with values of 100 bytes; with their names they exceed the flood's size.
    for (std::size_t header = 0; header < Flood / HeaderBytes; ++header)
        manyHeaders += fmt::format("X-{}: {}\r\n", header, std::string(HeaderBytes, 'h'));

    struct Case {
        const char* name;
        std::string head;
        std::size_t bodyBytes;
        std::function<std::string(const std::string&)> frame;
    };
    const Case cases[] = {
        {"chunked body", post + "Transfer-Encoding: chunked\r\n\r\n", Flood, chunkOf},
        {"body without a length", post + "Connection: close\r\n\r\nservice=heartbeat&", Flood, {}},
        {"headers", manyHeaders + "\r\n", 0, {}},
        {"request line", "GET /area/version?" + std::string(Flood, 'q') + " HTTP/1.1\r\n\r\n", 0, {}},
    };
    for (const Case& flood : cases) {
        SCOPED_TRACE(flood.name);
        const RawExchange answer = exchange(sandbox.port(), flood.head, flood.bodyBytes, flood.frame);
        // Refusing after reading everything would not do: the server has to stop taking bytes on
        // the way. It may hang up without an answer, so any status but 200 is accepted below.
        EXPECT_FALSE(answer.sentWhole) << "the server has read all of it";
        EXPECT_NE(answer.status(), 200);
    }

    // The largest request that the game makes is far below the budget.
    const std::string report = player().signedBody("heartbeat", std::string(32 * 1024, 'a'));
    // The whole chunked body is part of the head here, so there are no further bytes to send.
    const RawExchange chunked =
        exchange(sandbox.port(), post + "Transfer-Encoding: chunked\r\n\r\n" + chunkOf(report) + chunkOf(""), 0);
    EXPECT_EQ(chunked.status(), 200);
    // An unreadable body or a missing rc yields -1 and fails, where a default of 0 would look like
    // success.
    EXPECT_EQ(JsonView(parseJson(chunked.body()).value_or(Json::Value()))["rc"].asInt(-1), 0);
}

} // namespace
} // namespace qen::server
