#include "tools/drive/faults/FaultyProxy.h"

#include "engine/io/Json.h"
#include "server/Options.h"
#include "tools/drive/Script.h"
#include "tools/drive/faults/Hostile.h"

#include <fmt/format.h>
#include <httplib.h>

#include <charconv>
#include <csignal>
#include <tuple>
#include <utility>

namespace qen::drive {
namespace {

constexpr const char* JsonType = "application/json";
/// Where a Redirect sends the game: this proxy under another host name, which notes what comes.
constexpr const char* StolenPath = "/stolen";
constexpr int TemporaryRedirect = 307;
/// How long a Stall or a Trickle holds the game up at most, three times the transfer's own limit.
constexpr int HeldSeconds = 60;
constexpr const char* ErrorPage = "<html><head><title>Oops</title></head><body><h1>Try again later</h1></body></html>";

FaultKind kindNamed(std::string_view name)
{
    static const std::map<std::string_view, FaultKind> Kinds = {
        {"refused", FaultKind::Refused},    {"html", FaultKind::Html},
        {"dropped", FaultKind::Dropped},    {"cut", FaultKind::Cut},
        {"null", FaultKind::Null},          {"mistyped", FaultKind::Mistyped},
        {"garbled", FaultKind::Garbled},    {"late", FaultKind::Late},
        {"kill", FaultKind::Kill},          {"climbing", FaultKind::Climbing},
        {"absolute", FaultKind::Absolute},  {"backslash", FaultKind::Backslash},
        {"device-id", FaultKind::DeviceId}, {"versions", FaultKind::Versions},
        {"settings", FaultKind::Settings},  {"wrong-kind", FaultKind::WrongKind},
        {"bomb", FaultKind::Bomb},          {"crowd", FaultKind::Crowd},
        {"folders", FaultKind::Folders},    {"burrow", FaultKind::Burrow},
        {"giant", FaultKind::Giant},        {"deep", FaultKind::Deep},
        {"newlines", FaultKind::Newlines},  {"redirect", FaultKind::Redirect},
        {"stall", FaultKind::Stall},        {"trickle", FaultKind::Trickle}};
    const auto kind = Kinds.find(name);
    if (kind == Kinds.end())
        throw Failure(fmt::format("there is no fault called {}", name));
    return kind->second;
}

/// "rc506" or "rc506-again", or nothing.
std::optional<std::pair<int, bool>> codeNamed(std::string_view name)
{
    constexpr std::string_view Prefix = "rc";
    constexpr std::string_view Again = "-again";
    if (!name.starts_with(Prefix))
        return std::nullopt;
    name.remove_prefix(Prefix.size());
    const bool again = name.ends_with(Again);
    if (again)
        name.remove_suffix(Again.size());
    int code = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), code);
    if (name.empty() || error != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return std::pair(code, again);
}

std::string serviceOf(const httplib::Request& request)
{
    if (request.path.starts_with("/songs/"))
        return "/songs";
    return request.path == "/api" ? request.get_param_value("service") : request.path;
}

Json::Value ofAnotherType(const Json::Value& value)
{
    if (value.isObject())
        return *parseJson(R"([7, "seven"])");
    if (value.isArray())
        return *parseJson(R"({"seven": 7})");
    return value.isString() ? Json::Value(true) : Json::Value("seven");
}

/// Changes the type of whatever lies that many levels down, and of the numbers and texts above.
void mistype(Json::Value& value, int depth)
{
    if (depth == 0 || value.empty() || !(value.isObject() || value.isArray())) {
        value = ofAnotherType(value);
        return;
    }
    for (Json::Value& part : value)
        mistype(part, depth - 1);
}

void editData(httplib::Response& response, const std::function<void(Json::Value&)>& edit)
{
    Json::Value reply = parseJson(response.body).value_or(Json::Value());
    edit(memberOf(reply, "data"));
    response.body = toJsonText(reply);
}

/// Announces the whole body, sends some of it and hangs up.
void breakOff(httplib::Response& response, std::size_t sent, bool killing = false)
{
    const std::size_t announced = response.body.size() + 1;
    const auto send = [part = response.body.substr(0, sent), killing](auto, auto, httplib::DataSink& sink) {
        constexpr std::chrono::milliseconds TimeToReceive{100};
        sink.write(part.data(), part.size());
        if (killing) {
            std::this_thread::sleep_for(TimeToReceive);
            std::raise(SIGKILL);
        }
        return false;
    };
    response.body.clear();
    response.set_content_provider(announced, JsonType, send);
}

/// False for the faults that let the request through.
bool answerInstead(const Fault& fault, const httplib::Request& request, httplib::Response& response)
{
    if (const auto hostile = hostileAnswer(fault.kind, request.path)) {
        response.set_content(*hostile, fault.kind < FaultKind::Giant ? "application/zip" : JsonType);
        return true;
    }
    switch (fault.kind) {
    case FaultKind::Refused: breakOff(response, 0); return true;
    case FaultKind::Html: response.set_content(ErrorPage, "text/html"); return true;
    case FaultKind::Code: response.set_content(fmt::format(R"({{"rc": {}}})", fault.code), JsonType); return true;
    default: return false;
    }
}

void spoilAnswer(FaultKind kind, httplib::Response& response)
{
    constexpr int AllTheWay = 100;
    switch (kind) {
    case FaultKind::Dropped: return breakOff(response, 0);
    case FaultKind::Cut: return breakOff(response, response.body.size() / 2);
    case FaultKind::Kill: return breakOff(response, response.body.size() / 2, true);
    case FaultKind::Null: return editData(response, [](Json::Value& data) { data = Json::Value(); });
    case FaultKind::Mistyped: return editData(response, [](Json::Value& data) { mistype(data, 1); });
    case FaultKind::Garbled: return editData(response, [](Json::Value& data) { mistype(data, AllTheWay); });
    case FaultKind::Newlines: return editData(response, makeTextsHostile);
    default: return;
    }
}

} // namespace

Fault::Fault(std::string_view call, std::string_view kindName)
    : service(call.substr(0, call.find('#'))), kind(FaultKind::Code)
{
    if (const std::size_t mark = call.find('#'); mark != std::string_view::npos) {
        const std::string_view number = call.substr(mark + 1);
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), ordinal);
        if (number.empty() || error != std::errc() || end != number.data() + number.size() || ordinal < 1)
            throw Failure(fmt::format("{} names no call", call));
    }
    if (const auto code = codeNamed(kindName))
        std::tie(this->code, strikesAgain) = *code;
    else
        kind = kindNamed(kindName);
}

FaultyProxy::FaultyProxy(std::string serverUrl)
    : m_serverUrl(std::move(serverUrl)), m_http(std::make_unique<httplib::Server>())
{
    m_http->set_tcp_nodelay(true);
    m_http->set_keep_alive_max_count(1);
    const httplib::Server::Handler handler = std::bind_front(&FaultyProxy::relay, this);
    m_http->Get(".*", handler);
    m_http->Post(".*", handler);
    m_port = m_http->bind_to_any_port(server::Loopback);
    if (m_port < 0)
        throw Failure("the proxy finds no free port");

    m_listener = std::thread([this] { m_http->listen_after_bind(); });
    // The library ignores a stop that comes before its loop has begun.
    while (!m_http->is_running())
        std::this_thread::yield();
}

FaultyProxy::~FaultyProxy()
{
    {
        const std::scoped_lock lock(m_lock);
        m_going = true;
    }
    m_goingAway.notify_all();
    m_http->stop();
    m_listener.join();
}

std::string FaultyProxy::url() const
{
    return fmt::format("http://{}:{}", server::Loopback, m_port);
}

void FaultyProxy::arm(Fault fault)
{
    const std::scoped_lock lock(m_lock);
    m_strikesAt = m_calls[fault.service] + fault.ordinal;
    m_armed = std::move(fault);
}

bool FaultyProxy::isArmed() const
{
    const std::scoped_lock lock(m_lock);
    return m_armed.has_value();
}

void FaultyProxy::setServerAway(bool isAway)
{
    const std::scoped_lock lock(m_lock);
    m_serverAway = isAway;
}

bool FaultyProxy::wasRetried() const
{
    const std::scoped_lock lock(m_lock);
    return m_retried;
}

bool FaultyProxy::ranTwice() const
{
    const std::scoped_lock lock(m_lock);
    return m_ranTwice;
}

std::chrono::steady_clock::duration FaultyProxy::sinceSpoilt() const
{
    const std::scoped_lock lock(m_lock);
    return std::chrono::steady_clock::now() - m_spoiltAt;
}

std::vector<std::string> FaultyProxy::stolen() const
{
    const std::scoped_lock lock(m_lock);
    return m_stolen;
}

std::set<std::string> FaultyProxy::servicesCalled() const
{
    const std::scoped_lock lock(m_lock);
    std::set<std::string> called;
    for (const auto& [service, calls] : m_calls)
        called.insert(service);
    return called;
}

int FaultyProxy::callsOf(const std::string& service) const
{
    const std::scoped_lock lock(m_lock);
    const auto found = m_calls.find(service);
    return found == m_calls.end() ? 0 : found->second;
}

void FaultyProxy::relay(const httplib::Request& request, httplib::Response& response)
{
    if (request.path == StolenPath) {
        const std::scoped_lock lock(m_lock);
        m_stolen.push_back(fmt::format("{} and a body of {} bytes", request.method, request.body.size()));
        return;
    }
    const auto fault = faultFor(request);
    if (fault && fault->kind == FaultKind::Redirect)
        return response.set_redirect(fmt::format("http://localhost:{}{}", m_port, StolenPath), TemporaryRedirect);
    if (fault && fault->kind == FaultKind::Stall)
        return hold(response, false);
    if (fault && answerInstead(*fault, request, response))
        return;
    askServer(request, response);
    if (fault && fault->kind == FaultKind::Trickle)
        return hold(response, true);
    if (fault)
        spoilAnswer(fault->kind, response);
}

void FaultyProxy::hold(httplib::Response& response, bool trickles)
{
    if (!trickles) {
        for (int second = 0; second < HeldSeconds && waitASecond(); ++second) {
        }
        return breakOff(response, 0);
    }
    const std::size_t size = response.body.size();
    const auto send = [this, body = std::exchange(response.body, {})](std::size_t offset, std::size_t,
                                                                      httplib::DataSink& sink) {
        return offset < HeldSeconds && waitASecond() && sink.write(body.data() + offset, 1);
    };
    response.set_content_provider(size, "application/octet-stream", send);
}

bool FaultyProxy::waitASecond()
{
    std::unique_lock lock(m_lock);
    return !m_goingAway.wait_for(lock, std::chrono::seconds(1), [this] { return m_going; });
}

std::optional<Fault> FaultyProxy::faultFor(const httplib::Request& request)
{
    const std::scoped_lock lock(m_lock);
    // The driver's own questions are not the game's.
    if (request.has_param("insync") || m_serverAway)
        return std::nullopt;

    const std::string service = serviceOf(request);
    const int calls = ++m_calls[service];
    const bool isAgain = m_spoiltRequest == request.target + request.body;
    m_retried |= isAgain;
    if (isAgain && m_strikeAgain)
        return std::exchange(m_strikeAgain, std::nullopt);
    if (!m_armed || m_armed->service != service || calls != m_strikesAt)
        return std::nullopt;
    m_spoiltRequest = request.target + request.body;
    m_spoiltAt = std::chrono::steady_clock::now();
    m_firstAnswer.reset();
    m_retried = false;
    m_strikeAgain = m_armed->strikesAgain ? m_armed : std::nullopt;
    return std::exchange(m_armed, std::nullopt);
}

void FaultyProxy::askServer(const httplib::Request& request, httplib::Response& response)
{
    constexpr int Ok = 200;
    constexpr std::chrono::minutes LongestWait{1};
    httplib::Client client(m_serverUrl);
    client.set_tcp_nodelay(true);
    client.set_url_encode(false);
    client.set_read_timeout(LongestWait);
    const auto answer =
        request.method == "GET" ? client.Get(request.target) : client.Post(request.target, request.body, "text/plain");
    if (!answer)
        return breakOff(response, 0);
    response.status = answer->status;
    response.body = answer->body;

    // The area's own address would lead the game past the proxy.
    if (request.path == "/area/enter" && answer->status == Ok)
        editData(response, [this](Json::Value& data) { memberOf(data, "port") = m_port; });

    const std::scoped_lock lock(m_lock);
    if (request.path == "/api" && m_spoiltRequest == request.target + request.body)
        m_ranTwice |= std::exchange(m_firstAnswer, response.body).value_or(response.body) != response.body;
}

} // namespace qen::drive
