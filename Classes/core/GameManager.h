// What lasts from screen to screen: the player's state, the session with its counted requests, and the sound switches.
// Screens send their requests through core/Request.h. Main thread only.
#pragma once

#include "data/player/DataManager.h"
#include "engine/io/Singleton.h"
#include "engine/net/HttpClient.h"

#include <memory>
#include <string>
#include <vector>

namespace qen {

enum NetState {
    NetStateIdle,
    /// A counted request is under way.
    NetStateWaiting,
    /// The last counted reply was not accepted.
    NetStateFailed,
};

struct CustomHttpRequest {
    HttpRequest transfer;
    /// The player waits for a counted request behind the connecting overlay, sees its errors and may retry it.
    bool counted = true;
    std::function<void(const CustomHttpRequest&, const HttpResponse*)> onCompleted;
    /// Sent again by the player's Retry.
    bool retried = false;
};

/// The area that the player entered, as the host is told of it.
struct GameEntry {
    int areaId = 0;
    std::string areaName;
    bool hadPlayer = true;
};

class GameManager : public Singleton<GameManager> {
public:
    /// The one-time start-up, which ends on the login screen. `registerScreens` creates all of them.
    void initialize(const std::function<void()>& registerScreens);
    /// Returns to the login screen and forgets the player.
    void logOut();
    /// Grows with every log-out, so that a late reply is not applied to the next hero.
    int timesLoggedOut() const { return m_timesLoggedOut; }

    bool isMusicOn() const { return m_musicOn; }
    void setMusicOn(bool on);
    bool isEffectOn() const { return m_effectOn; }
    void setEffectOn(bool on);

    // The player

    DataManager& dataManager() { return m_dataManager; }
    /// Takes the server's new "attribute" object, keeps the gains under "attadd" and refreshes the hub.
    void updatePlayerInfo(JsonView attributes);
    /// The badge counter of a home event.
    int getActiviyFocusNum(std::string_view name) const;
    void minusActivityFocus(std::string_view name);

    // The session

    const std::string& sid() const { return m_sid; }
    void setSid(std::string sid) { m_sid = std::move(sid); }
    const GameEntry& gameEntry() const { return m_gameEntry; }
    void setGameEntry(GameEntry entry) { m_gameEntry = std::move(entry); }
    /// The time, its check value and the session id. Every body needs a fresh one.
    const std::string& getSysPostData();
    /// The one built last; before any, a default one of a time long past.
    const std::string& sysPostData() const { return m_sysPostData; }
    /// The signed body of a service that takes no parameters of its own.
    std::string getAddressPostStr(std::string_view service);

    // Requests

    NetState netState() const { return m_netState; }
    void httpRequest(CustomHttpRequest request);
    /// Sends the requests that the Retry dialog stands for again, byte for byte and in their order.
    void retryRequest();
    /// The check that every reply goes through. It shows network, session and system errors itself, fills `reply`
    /// and answers whether the caller may use it.
    bool onHttpRequestCompleted(Json::Value& reply, const CustomHttpRequest& request, const HttpResponse* response,
                                bool callerHandlesCodes);
    /// The same check for a caller whose own result codes ErrorAlert shows: only a success is accepted.
    bool getHttpRequestData(Json::Value& reply, const CustomHttpRequest& request, const HttpResponse* response);
    /// A reply to a request sent before the last log-out: it ends its wait behind the overlay and shows nothing.
    void dropStaleReply(const CustomHttpRequest& request, const HttpResponse* response);
    static void showConnecting(bool show);

private:
    void offerRetry(const std::string& reason, const CustomHttpRequest& failed);
    void showRejection(int code, const CustomHttpRequest& request);

    std::string signedPart(std::int64_t timeMs) const;

    std::string m_sid;
    /// The system part most recently built.
    std::string m_sysPostData;
    NetState m_netState = NetStateIdle;
    std::shared_ptr<const CustomHttpRequest> m_lastRequest;
    std::vector<CustomHttpRequest> m_failedRequests;
    int m_pendingCount = 0;
    bool m_musicOn = true;
    bool m_effectOn = true;
    DataManager m_dataManager;
    GameEntry m_gameEntry;
    int m_timesLoggedOut = 0;
};

inline GameManager& game()
{
    return GameManager::getInstance();
}

/// The player's state, as in `player().attribute("level").asInt()`.
inline DataManager& player()
{
    return game().dataManager();
}

} // namespace qen
