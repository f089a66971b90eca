/*
 * Turns a path and its raw parameters into a reply: a game service at "/api", a login, area or
 * enter route, or a download. Services and routes run under one mutex and inside one database
 * transaction, and a thrown Refusal or other exception becomes a JSON reply that carries a code. A
 * game service works on an Area opened for the session, which is saved together with the reply so
 * that a repeated request gets the same answer. Song packages and versions are served without that
 * mutex, while the configuration package needs a valid session first.
 */
#include "server/gate/Gate.h"

#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "server/frame/Feature.h"
#include "server/gate/Areas.h"
#include "server/gate/Digests.h"
#include "server/gate/Lobby.h"
#include "server/gate/Logins.h"
#include "server/people/Residents.h"
#include "server/people/Veteran.h"

namespace qen::server {
namespace {

constexpr const char* JsonType = "application/json";
constexpr const char* ZipType = "application/zip";
constexpr const char* TextType = "text/plain";

constexpr Rc NoHero{704};

std::string success(Json::Value data)
{
    Json::Value reply = object({{"rc", 0}});
    reply["data"] = std::move(data);
    return toJsonText(reply);
}

// Carries no "data": a missing hero, for example, is answered with an "rc" of 704 alone.
std::string failure(Rc code)
{
    return toJsonText(object({{"rc", static_cast<int>(code)}}));
}

// Lobby services are looked up first because they must work for an account without a hero. Any
// other name needs both a known service and a hero.
Json::Value runService(const Form& params, Area& area, int account)
{
    const std::string& name = params.text("service");
    if (const LobbyService service = findLobbyService(name))
        return service({params, area, account});

    const Service service = findService(name);
    require(service != nullptr, BadRequest);
    Call call{params, found(area.findHeroOf(account), NoHero), area, area.tables, area.random, area.now};
    return service(call);
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. The tables need the
// directory from m_packages, and prepare has to deal with a damaged file before m_database opens
// it.
Gate::Gate(const Options& options)
    : m_options(options), m_packages(options.servedDir), m_tables(m_packages.tablesDir()),
      m_keeping(Database::prepare(options.dataDir + "/" + Database::FileName)),
      m_database(options.dataDir + "/" + Database::FileName)
{
    if (m_tables.m_playerBaseMap.empty())
        Log::warning("The sandbox server finds no tables in {}", m_packages.tablesDir());
    if (m_keeping == Keeping::Restored)
        Log::warning("The sandbox's database was damaged, and its copy has taken its place");
    // It has passed its check, or is new: the copy to fall back on is this one from now on.
    m_database.keepCopy();
    m_copiedAt = Clock::monotonic();
}

Gate::~Gate()
{
    // Waits for a transaction still running, so that the copy is not taken in the middle of one.
    const std::scoped_lock lock(m_mutex);
    m_database.keepCopy();
}

// Call it with m_mutex held, as transact does: the lock guards m_copiedAt too. The monotonic clock
// keeps a change of the wall clock from hastening or delaying a copy. With a copy made at second
// 1000, a request at 1119 leaves it and one at 1120 replaces it.
void Gate::keepCopyIfOld()
{
    if (Clock::monotonic() - m_copiedAt < CopyAge)
        return;
    m_database.keepCopy();
    m_copiedAt = Clock::monotonic();
}

std::optional<Gate::Answer> Gate::answer(const std::string& path, const std::string& parameters)
{
    // The service gets the raw text rather than a Form, because it digests the exact bytes to
    // recognise a repeat.
    if (path == "/api")
        return Answer{transact([&] { return callService(parameters); }), JsonType};

    const Form params(parameters);
    if (const Route route = findRoute(path))
        return Answer{transact([&] { return success(route(*this, params)); }), JsonType};
    return download(path, params);
}

Gate::Route Gate::findRoute(const std::string& path)
{
    // Built once, on first use. The lambdas capture nothing, so they convert to plain function
    // pointers, and inside this member function they may reach the gate's private members.
    static const std::map<std::string, Route> Routes = {
        {"/auth/simple", [](Gate& gate, const Form& params) { return logInDevice(gate.m_database, params); }},
        {"/auth/morsil", [](Gate& gate, const Form& params) { return logInPlatform(gate.m_database, params); }},
        {"/area/version", [](Gate&, const Form&) { return clientVersions(); }},
        {"/area/last", [](Gate& gate, const Form& params) { return lastArea(gate.m_database, params); }},
        {"/area/info", [](Gate& gate, const Form& params) { return areaPage(gate.m_database, params); }},
        {"/area/notice", [](Gate& gate, const Form& params) { return notice(gate.m_database, params); }},
        {"/area/enter",
         [](Gate& gate, const Form& params) { return enterArea(gate.m_database, params, gate.m_options.port); }},
        {"/enter", [](Gate& gate, const Form& params) { return gate.enterGame(params); }},
    };
    const auto route = Routes.find(path);
    // Null sends the path on to the downloads.
    return route == Routes.end() ? nullptr : route->second;
}

std::optional<Gate::Answer> Gate::download(const std::string& path, const Form& params)
{
    constexpr std::string_view Songs = "/songs/";
    constexpr std::string_view Zip = ".zip";

    std::optional<std::string> package;
    if (path == "/getVersion" && params.has("name"))
        return Answer{std::to_string(m_packages.songVersion(params.text("name"))), TextType};
    if (path == "/getVersion")
        return Answer{toJsonText(m_packages.songVersions()), JsonType};
    // For "/songs/abc.zip" this cuts 14 - 7 - 4 = 3 characters, "abc". Prefix and suffix cannot
    // overlap, since the prefix has no dot, so the length does not go below zero.
    if (path.starts_with(Songs) && path.ends_with(Zip))
        package = m_packages.song(path.substr(Songs.size(), path.size() - Songs.size() - Zip.size()));
    if (path == "/config") {
        // The client takes a package that does not unpack for the end of its session.
        std::string refusal = transact([&] {
            // Called only for its refusal; the empty text returned after it means that the session
            // is good.
            sessionOf(m_database, params);
            return std::string();
        });
        if (!refusal.empty())
            return Answer{std::move(refusal), JsonType};
        package = m_packages.config();
    }
    return package ? std::optional(Answer{std::move(*package), ZipType}) : std::nullopt;
}

// The exceptions are caught outside the database's own transact, so that they pass through it
// first and it learns that the work failed. The mutex is held until the reply is ready and must
// not be taken again by `work`.
std::string Gate::transact(const std::function<std::string()>& work)
{
    const std::scoped_lock lock(m_mutex);
    try {
        std::string reply;
        m_database.transact([&] { reply = work(); });
        keepCopyIfOld();
        return reply;
    } catch (const Refusal& refusal) {
        return failure(refusal.code);
    } catch (const std::exception& fault) {
        // A full disk has its own code, so that the client can tell it from other faults.
        if (Database::isDiskFull(fault)) {
            Log::warning("The sandbox server has no room to store what it did: {} ({})", fault.what(),
                         Database::errorCodeOf(fault));
            return failure(DiskFull);
        }
        Log::warning("The sandbox server failed: {}", fault.what());
        return failure(ServerFault);
    }
}

std::string Gate::callService(const std::string& body)
{
    const Form params(body);
    requireSignature(params);
    // Comes before the search for an earlier answer, so that a replaced session is refused even
    // when it repeats an old request.
    const Session session = sessionOf(m_database, params);

    // Retry sends the same bytes again, perhaps because only our answer was lost.
    const std::string digest = digestOf(body);
    if (auto earlier = m_database.findAnswer(digest))
        return std::move(*earlier);

    Area area = openArea(session);
    std::string reply = success(runService(params, area, session.account));
    // Stored in the same transaction as the area's changes, so that neither is kept without the
    // other. A refusal leaves by exception before this line, and the same bytes are then tried
    // afresh.
    m_database.keepAnswer(digest, session.account, area.save(), reply);
    return reply;
}

Json::Value Gate::enterGame(const Form& params)
{
    const Session session = sessionOf(m_database, params);
    Area area = openArea(session);
    // Checked before a veteran is added, who would make the area look settled already.
    if (area.heroes().empty())
        settleResidents(area);
    if (m_options.profile == Profile::Veteran && !area.findHeroOf(session.account))
        addVeteran(area, session.account);
    area.save();
    // Read after the veteran was added, so "hasPlayer" is true for one. The signature is "-1" when
    // there is no configuration package.
    return object(
        {{"hasPlayer", area.findHeroOf(session.account) != nullptr}, {"signature", m_packages.configVersion()}});
}

Area Gate::openArea(const Session& session)
{
    // Area 0 means that the session has not entered one, and there is nothing to open.
    require(session.area != 0, SessionUnknown);
    return {m_database, m_tables, session.area, m_options.seed, Clock::wallMs()};
}

} // namespace qen::server
