// A signed call of a game service, and its reply:
//
//     Request("mail.accept").param("id", m_mailId).apply(grantRewards).send(this, &MailLayer::onItemsTaken, OwnCodes);
//
// What a reply changes in the player's state belongs in apply(), which runs whatever has become of the screen. What it
// changes on the screen belongs in the handler of send(), which is dropped once the screen has left the stage.
#pragma once

#include "engine/io/Json.h"
#include "engine/scene/Node.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>

namespace qen {

/// The result codes that end the session.
constexpr int SessionExpired = 31;
constexpr int SessionReplaced = 32;

class Reply {
public:
    explicit Reply(Json::Value json = {}) : m_json(std::move(json)) {}

    int code() const { return json()["rc"].asInt(); }
    bool ok() const { return code() == 0; }
    /// Views into the reply, good while it lives. To keep a part, copy its value().
    JsonView data() const { return json()["data"]; }
    JsonView json() const { return m_json; }

private:
    Json::Value m_json;
};

/// Who deals with a service's own result codes. Network, session and system errors never reach a handler.
enum ReplyCodes {
    /// Nobody: they are shown in the Retry dialog, and the handler sees only successes.
    NoCodes,
    /// The handler, which checks ok() itself.
    OwnCodes,
    /// ErrorAlert, with a toast; the handler sees only successes.
    AlertCodes,
};

class Request {
public:
    using Handler = std::function<void(const Reply&)>;

    explicit Request(std::string service);
    /// For the account and area services, which are not signed and have addresses of their own.
    static Request get(std::string url);
    static Request post(std::string url, std::string body);

    /// The value goes in as it is. What the player typed goes through formEncoded() first.
    Request& param(std::string_view key, std::string_view value);
    Request& param(std::string_view key, std::integral auto value) { return param(key, std::to_string(value)); }
    /// Puts the parameters before the system part; by default they follow it.
    Request& paramsFirst();
    /// No connecting overlay, no error dialogs, no Retry.
    Request& silent();
    /// Runs with the "data" of a successful reply, before the handler, unless the player has logged out since.
    Request& apply(std::function<void(JsonView data)> change);
    /// Runs instead of the handler when the reply is not accepted. The player may still retry it, with success.
    Request& onFailure(Handler handler);

    /// The handlers belong to `owner`: they are dropped when it is gone or has left the stage since.
    void send(Object* owner, Handler handler, ReplyCodes codes = NoCodes);
    template <typename Owner>
    void send(Owner* owner, void (Owner::*handler)(const Reply&), ReplyCodes codes = NoCodes)
    {
        send(owner, std::bind_front(handler, owner), codes);
    }
    /// For a handler that needs no screen, such as one that only shows a toast.
    void send(Handler handler = {}, ReplyCodes codes = NoCodes) { send(nullptr, std::move(handler), codes); }

private:
    Request() = default;
    std::string signedBody() const;

    std::string m_service;
    std::string m_params;
    bool m_paramsFirst = false;
    std::string m_url;
    std::optional<std::string> m_body;
    bool m_counted = true;
    std::function<void(JsonView)> m_change;
    Handler m_onFailure;
};

/// Percent-encodes what would otherwise end or change a parameter.
std::string formEncoded(std::string_view text);

/// The two usual changes for apply(): the player's new attributes are the data's "player", or the data itself.
void updatePlayer(JsonView data);
void updatePlayerFromData(JsonView data);

} // namespace qen
