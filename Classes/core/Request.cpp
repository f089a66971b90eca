/*
 * Collects a call through chained setters, builds its body on sending and routes the reply. send()
 * packs an Asker, the log-out count and copies of the callbacks into one closure, so the Request
 * may be a temporary that is gone when the reply comes. The closure first drops replies from
 * before a log-out, then lets GameManager check the rest, and only then runs the change and the
 * handler.
 */
#include "core/Request.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/platform/LoginData.h"

#include <fmt/core.h>

#include <cctype>

namespace qen {
namespace {

/// Remembers who asked, to tell later whether the answer is still wanted.
class Asker {
public:
    explicit Asker(Object* owner)
        : m_hasOwner(owner != nullptr), m_owner(owner ? owner->weak_from_this() : std::weak_ptr<Object>()),
          m_timesLeftStage(timesLeftStage(owner))
    {
    }

    // The locked pointer keeps the owner alive while the handler runs. A node that left the stage
    // and came back has another count, so it no longer gets the old answer.
    void tell(const Request::Handler& handler, const Reply& reply) const
    {
        const auto owner = m_owner.lock();
        if (handler && (!m_hasOwner || (owner && timesLeftStage(owner.get()) == m_timesLeftStage)))
            handler(reply);
    }

private:
    static int timesLeftStage(const Object* owner)
    {
        const auto* node = dynamic_cast<const Node*>(owner);
        return node ? node->timesLeftStage() : 0;
    }

    // Tells a call made without an owner, whose handler may run, from one whose owner has died;
    // the weak pointer is empty in both cases.
    bool m_hasOwner;
    std::weak_ptr<Object> m_owner;
    int m_timesLeftStage;
};

} // namespace

Request::Request(std::string service) : m_service(std::move(service)), m_url(LoginData::getInstance().getDMGame()) {}

Request Request::get(std::string url)
{
    Request request;
    request.m_url = std::move(url);
    return request;
}

Request Request::post(std::string url, std::string body)
{
    Request request = get(std::move(url));
    request.m_body = std::move(body);
    return request;
}

Request& Request::param(std::string_view key, std::string_view value)
{
    m_params += fmt::format("&{}={}", key, value);
    return *this;
}

Request& Request::paramsFirst()
{
    m_paramsFirst = true;
    return *this;
}

Request& Request::silent()
{
    m_counted = false;
    return *this;
}

Request& Request::apply(std::function<void(JsonView data)> change)
{
    m_change = std::move(change);
    return *this;
}

Request& Request::onFailure(Handler handler)
{
    m_onFailure = std::move(handler);
    return *this;
}

void Request::send(Object* owner, Handler handler, ReplyCodes codes)
{
    auto onCompleted = [asker = Asker(owner), login = game().timesLoggedOut(), handler = std::move(handler), codes,
                        change = m_change,
                        onFailure = m_onFailure](const CustomHttpRequest& request, const HttpResponse* response) {
        // A reply meant for the hero before the last log-out reaches nobody: no dialog, no toast, no change.
        if (login != game().timesLoggedOut())
            return game().dropStaleReply(request, response);
        Json::Value json;
        const bool checked = codes == AlertCodes
                                 ? game().getHttpRequestData(json, request, response)
                                 : game().onHttpRequestCompleted(json, request, response, codes != NoCodes);
        const Reply reply(std::move(json));
        if (!checked)
            return asker.tell(onFailure, reply);
        // With OwnCodes a refused reply gets this far too, so ok() must be asked before the
        // player's state is touched.
        if (change && reply.ok())
            change(reply.data());
        asker.tell(handler, reply);
    };
    // The body is signed at this point and not in the setters, because the parameters must be
    // complete and the system part fresh. An empty service marks a get() or post() call, whose
    // body goes out as given.
    game().httpRequest({{m_url, m_service.empty() ? m_body : signedBody()}, m_counted, std::move(onCompleted)});
}

std::string Request::signedBody() const
{
    // m_params is empty or starts with '&', so it can be appended directly: an id of 5 gives
    // "&id=5" after the service name.
    if (m_paramsFirst)
        return "service=" + m_service + m_params + "&" + game().getSysPostData();
    return game().getAddressPostStr(m_service) + m_params;
}

std::string formEncoded(std::string_view text)
{
    std::string encoded;
    // The bytes are taken as unsigned because isalnum is undefined for negative values. A space
    // becomes %20, and a UTF-8 letter of two bytes becomes two escapes.
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || std::string_view("-_.~").find(static_cast<char>(byte)) != std::string_view::npos)
            encoded += static_cast<char>(byte);
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

void updatePlayer(JsonView data)
{
    game().updatePlayerInfo(data["player"]);
}

void updatePlayerFromData(JsonView data)
{
    game().updatePlayerInfo(data);
}

} // namespace qen
