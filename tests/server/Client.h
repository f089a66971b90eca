// A minimal game client for the server's tests: it speaks real HTTP, signs its requests and remembers its session.
#pragma once

#include "engine/io/Json.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <utility>

namespace qen::server {

/// An answer of the server. Indexing looks into its "data"; the views hold as long as the reply does.
struct Reply {
    int status = 0;
    std::string body;
    Json::Value json;

    /// -1 when the answer is not a reply at all.
    int rc() const { return JsonView(json)["rc"].asInt(-1); }
    JsonView data() const { return JsonView(json)["data"]; }
    JsonView operator[](std::string_view key) const { return data()[key]; }
    JsonView operator[](int index) const { return data()[index]; }
};

/// How a battle of 200 notes went; flawless unless said otherwise.
struct Performance {
    int oper = 2497;
    int reward = 999999;
    int loot = 0;
    int combo = 200;
    int miss = 0;
};

/// The parameters of the finish request of a prepared fight.
std::string reportOf(int stage, const Reply& prepared, const Performance& performance = {});

class Client {
public:
    Client(int port, std::string device) : m_port(port), m_device(std::move(device)) {}

    Reply get(const std::string& target) const;
    Reply post(const std::string& path, const std::string& body) const;

    /// Logs in and enters the area and the game; returns the last answer.
    Reply enter(int area = 1);
    const std::string& sessionId() const { return m_sessionId; }

    /// `call("shop.buy", "code={}&amount={}", code, 2)`. The clock moves a millisecond, as it does between taps.
    template <typename... Args>
    Reply call(const std::string& service, fmt::format_string<Args...> parameters, Args&&... args) const
    {
        return post("/api", signedBody(service, fmt::format(parameters, std::forward<Args>(args)...)));
    }
    Reply call(const std::string& service) const { return call(service, ""); }
    std::string signedBody(const std::string& service, const std::string& parameters = {}) const;

    /// Prepares and finishes a fight with the services of that family: "point", "point.activity" or "challenge".
    Reply fight(const std::string& family, int stage, const Performance& performance = {}) const;

    /// A number of the hero's attribute object, as the server has it now.
    int attribute(std::string_view name) const;
    std::uint64_t heroId() const;

private:
    int m_port;
    std::string m_device;
    std::string m_sessionId;
};

} // namespace qen::server
