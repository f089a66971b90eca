/*
 * Turns service calls into signed HTTP requests and the answers into `Reply` values. `enter` has
 * to come before calls that need a session, as it stores the session id that `signedBody` puts
 * into each request. `fight` chains two such calls, carrying the seed of the first into the report
 * of the second.
 */
#include "tests/server/Client.h"

#include "data/Deployment.h"
#include "engine/io/Clock.h"
#include "engine/io/Md5.h"
#include "server/Options.h"

#include <httplib.h>

namespace qen::server {
namespace {

/// A sanitized server on a busy machine takes seconds over some first replies, such as the digests of every song.
httplib::Client connectionTo(int port)
{
    httplib::Client http(Loopback, port);
    http.set_read_timeout(std::chrono::seconds(30));
    // Sends small requests at once instead of letting TCP hold them back to gather more data.
    http.set_tcp_nodelay(true);
    return http;
}

Reply replyOf(const httplib::Result& result)
{
    // Without an answer the status stays 0 and `rc` gives -1, which is how a test sees that the
    // server is down. A body that is not JSON keeps its status and text, but its `rc` is -1 too.
    if (!result)
        return {};
    return {result->status, result->body, parseJson(result->body).value_or(Json::Value())};
}

} // namespace

std::string reportOf(int stage, const Reply& prepared, const Performance& performance)
{
    // The notes add up to 200: 10 misses leave 190 perfect ones. The combo is not derived from the
    // misses, so a caller who wants them to agree sets both.
    return fmt::format("code={}&oper={}&total={}&round=4&loot={}&friendId=0&combo={}&good=0&cool=0&miss={}&perfect={}"
                       "&maxHurt=3000&allHurt=3000&skillCount=1&seed={}&phyHurt=2000&magHurt=1000&monHurt=50",
                       stage, performance.oper, performance.reward, performance.loot, performance.combo,
                       performance.miss, 200 - performance.miss, prepared["seed"].asString());
}

Reply Client::get(const std::string& target) const
{
    return replyOf(connectionTo(m_port).Get(target));
}

Reply Client::post(const std::string& path, const std::string& body) const
{
    return replyOf(connectionTo(m_port).Post(path, body, "application/x-www-form-urlencoded"));
}

Reply Client::enter(int area)
{
    // Each step needs the one before it. If the area refuses, its answer is returned and the game
    // is not entered. Calling this again replaces the session id.
    const std::string& password = Deployment::getInstance().devicePassword;
    m_sessionId =
        post("/auth/simple", fmt::format("username={}&userpwd={}&platformId=1", m_device, password)).data().asString();
    const Reply entry = post("/area/enter", fmt::format("sid={}&areaId={}&platformId=1", m_sessionId, area));
    return entry.rc() == 0 ? post("/enter", "sid=" + m_sessionId) : entry;
}

std::string Client::signedBody(const std::string& service, const std::string& parameters) const
{
    // Moves the clock before reading it, so two calls with equal parameters still differ in time
    // and signature, and the second is not taken for a retry. The parameters are appended
    // unescaped.
    Clock::advance(std::chrono::milliseconds(1));
    const std::string time = std::to_string(Clock::wallMs());
    const std::string check = md5Of(time + Deployment::getInstance().signingKey).substr(3, 15);
    return fmt::format("service={}&time={}&check={}&sid={}&{}", service, time, check, m_sessionId, parameters);
}

Reply Client::fight(const std::string& family, int stage, const Performance& performance) const
{
    const Reply prepared = call(family + ".prepare", "code={}", stage);
    // The report goes in as an argument because fmt checks format strings at compile time. A
    // refused preparation is returned as it is, with no finish sent.
    return prepared.rc() == 0 ? call(family + ".finish", "{}", reportOf(stage, prepared, performance)) : prepared;
}

int Client::attribute(std::string_view name) const
{
    return call("player.getInit")["player"][name].asInt();
}

std::uint64_t Client::heroId() const
{
    return call("player.getInit")["player"]["id"].asUInt64();
}

} // namespace qen::server
