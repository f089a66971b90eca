// Stands between the game and its server and passes everything on, except the one call that it is told to spoil.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace qen::drive {

/// docs/testing.md describes them. The server runs none of those before Dropped, and all from Dropped to Kill. From
/// Climbing on they are a hostile server's packages and replies (Hostile.h); of those, the server runs only Newlines
/// and Trickle.
// clang-format off
enum class FaultKind {
    Refused, Html, Code, Dropped, Cut, Null, Mistyped, Garbled, Late, Kill,
    Climbing, Absolute, Backslash, DeviceId, Versions, Settings, WrongKind, Bomb, Crowd, Folders, Burrow,
    Giant, Deep, Newlines, Redirect, Stall, Trickle,
};
// clang-format on

struct Fault {
    /// Fails for a kind that does not exist. "player.getInit#2" is the second call of the service from now on.
    Fault(std::string_view call, std::string_view kindName);

    /// A game service such as "mail.accept", or a path such as "/area/enter" or "/songs".
    std::string service;
    /// Which of its calls from now on: 1 for the next.
    int ordinal = 1;
    FaultKind kind;
    /// The result code of a Code, such as 31 for "rc31".
    int code = 0;
    /// The same request, when it comes again, is answered with the same code: "rc506-again".
    bool strikesAgain = false;
};

class FaultyProxy {
public:
    /// Listens on the loopback address until it is destroyed.
    explicit FaultyProxy(std::string serverUrl);
    ~FaultyProxy();

    std::string url() const;
    /// For one call of its service only, the next unless the fault names a later one.
    void arm(Fault fault);
    bool isArmed() const;
    /// A call that the server cannot answer is neither noted nor spoilt: the fault waits for one that it can, such as
    /// the Retry after the server is back, so that what follows tests the game and not the outage.
    void setServerAway(bool isAway);

    /// Whether the spoilt request has come again, byte for byte.
    bool wasRetried() const;
    /// How long ago the spoilt request came.
    std::chrono::steady_clock::duration sinceSpoilt() const;
    /// What has reached the address to which a Redirect sent the game: the method and the size of the body.
    std::vector<std::string> stolen() const;
    /// Whether the server then answered otherwise than the first time, and so has done the thing twice.
    bool ranTwice() const;
    std::set<std::string> servicesCalled() const;
    int callsOf(const std::string& service) const;

private:
    void relay(const httplib::Request& request, httplib::Response& response);
    /// Notes the call, and answers with the fault that is due for it.
    std::optional<Fault> faultFor(const httplib::Request& request);
    void askServer(const httplib::Request& request, httplib::Response& response);
    /// Sends the reply a byte a second, or nothing, for a minute at most or until the proxy goes.
    void hold(httplib::Response& response, bool trickles);
    /// False once the proxy is going.
    bool waitASecond();

    const std::string m_serverUrl;
    const std::unique_ptr<httplib::Server> m_http;
    int m_port = 0;
    std::thread m_listener;

    mutable std::mutex m_lock; ///< Guards what follows.
    std::optional<Fault> m_armed;
    /// The number of calls of the armed service at which it strikes.
    int m_strikesAt = 0;
    /// What is still due for the spoilt request, if it comes again.
    std::optional<Fault> m_strikeAgain;
    bool m_serverAway = false;
    std::map<std::string, int> m_calls;
    std::optional<std::string> m_spoiltRequest;
    std::optional<std::string> m_firstAnswer;
    bool m_retried = false;
    bool m_ranTwice = false;
    std::chrono::steady_clock::time_point m_spoiltAt;
    std::vector<std::string> m_stolen;
    bool m_going = false;
    std::condition_variable m_goingAway;
};

} // namespace qen::drive
