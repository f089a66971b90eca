#include "server/gate/Logins.h"

#include "data/Deployment.h"
#include "engine/io/Md5.h"
#include "server/frame/Refusal.h"
#include "server/gate/Digests.h"

#include <fmt/format.h>

#include <random>

namespace qen::server {
namespace {

constexpr Rc WrongCredentials{201};

constexpr std::size_t CheckOffset = 3;
constexpr std::size_t CheckLength = 15;

/// Compares digests, so that the time it takes says nothing about the secret.
bool isSecret(std::string_view given, std::string_view secret)
{
    return digestOf(given) == digestOf(secret);
}

/// Never from the game's seeded dice: nobody may be able to work it out.
std::string newSessionId()
{
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

Json::Value logIn(Database& database, const std::string& name, const std::string& tokenDigest)
{
    const auto known = database.findAccount(name);
    const Account account = known ? *known : database.addAccount(name, tokenDigest);
    require(account.tokenDigest == tokenDigest, WrongCredentials);

    const std::string sessionId = newSessionId();
    database.openSession(digestOf(sessionId), account.id);
    return sessionId;
}

} // namespace

Json::Value logInDevice(Database& database, const Form& params)
{
    const std::string& device = params.text("username");
    require(!device.empty(), WrongCredentials);
    require(isSecret(params.text("userpwd"), Deployment::getInstance().devicePassword), WrongCredentials);
    return logIn(database, "device:" + device, "");
}

// There is no platform here that could vouch for a token, so a user's first one becomes that user's password.
Json::Value logInPlatform(Database& database, const Form& params)
{
    const std::string& user = params.text("uid");
    const std::string& token = params.text("token");
    require(!user.empty() && !token.empty(), WrongCredentials);
    const std::string name = fmt::format("platform:{}:{}", params.number("platformId"), user);
    return logIn(database, name, digestOf(name + '\n' + token));
}

Session sessionOf(Database& database, const Form& params)
{
    const auto session = params.has("sid") ? database.findSession(digestOf(params.text("sid"))) : std::nullopt;
    require(session.has_value(), SessionUnknown);
    require(!session->replaced, SessionReplaced);
    return *session;
}

void requireSignature(const Form& params)
{
    const std::string digest = md5Of(params.text("time") + Deployment::getInstance().signingKey);
    require(isSecret(params.text("check"), digest.substr(CheckOffset, CheckLength)), BadRequest);
}

} // namespace qen::server
