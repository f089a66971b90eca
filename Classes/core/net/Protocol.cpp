// GameManager's side of the protocol: signing, counting, retrying and the common reply check.
#include "core/GameManager.h"
#include "core/Request.h"
#include "core/Utility.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/Deployment.h"
#include "data/InfoMap.h"
#include "engine/io/Log.h"
#include "engine/io/Md5.h"

#include <utility>

namespace qen {
namespace {

/// The part of the digest that is sent as the check value.
constexpr std::size_t CheckOffset = 3;
// With the offset of 3 this takes characters 3 to 17 of the digest, counted from zero.
constexpr std::size_t CheckLength = 15;

constexpr int FirstSystemError = 100;
constexpr int LastSystemError = 200;
/// The one system error that trying again cannot mend.
constexpr int FinalSystemError = 109;

bool endsSession(int code)
{
    return code == SessionExpired || code == SessionReplaced;
}

bool isSystemError(int code)
{
    return code >= FirstSystemError && code <= LastSystemError;
}

// Session and system codes are rejected whatever the caller says; other nonzero codes pass only if
// it handles them itself. So 150 is always rejected, while 250, unless a session code, depends on
// the flag.
bool isRejected(int code, bool callerHandlesCodes)
{
    return endsSession(code) || isSystemError(code) || (code != 0 && !callerHandlesCodes);
}

/// The query may hold the session id, which no log line shows.
std::string_view withoutQuery(std::string_view url)
{
    // Without a '?' find gives npos, and the whole address is kept.
    return url.substr(0, url.find('?'));
}

} // namespace

// The reference is to a member that the next call overwrites, so a caller that keeps the text must
// copy it.
const std::string& GameManager::getSysPostData()
{
    m_sysPostData = signedPart(Utility::getUnixTime());
    return m_sysPostData;
}

std::string GameManager::signedPart(std::int64_t timeMs) const
{
    const std::string time = std::to_string(timeMs);
    // The digest is taken over the very time text that is sent beside it; a second reading of the
    // clock would not match the check.
    const std::string check = md5Of(time + Deployment::getInstance().signingKey).substr(CheckOffset, CheckLength);
    return fmt::format("time={}&check={}&sid={}", time, check, m_sid);
}

std::string GameManager::getAddressPostStr(std::string_view service)
{
    return fmt::format("service={}&{}", service, getSysPostData());
}

void GameManager::httpRequest(CustomHttpRequest request)
{
    // The callback holds a share of the request, which keeps it alive until the answer comes, even
    // after a newer one takes its place in m_lastRequest.
    const auto shared = std::make_shared<const CustomHttpRequest>(std::move(request));
    HttpClient::getInstance().send(shared->transfer,
                                   [shared](const HttpResponse& response) { shared->onCompleted(*shared, &response); });
    // Uncounted requests neither show the connecting layer nor change the pending count, so their
    // completion must not lower it either.
    if (shared->counted) {
        m_lastRequest = shared;
        m_netState = NetStateWaiting;
        ++m_pendingCount;
        showConnecting(true);
    }
}

void GameManager::retryRequest()
{
    // The list is emptied before anything is sent, so a request that fails again joins a new list
    // and not the one being walked.
    for (CustomHttpRequest& request : std::exchange(m_failedRequests, {})) {
        request.retried = true;
        httpRequest(std::move(request));
    }
}

/// With several requests under way the one that fails need not be the last, and one dialog stands for all that do.
void GameManager::offerRetry(const std::string& reason, const CustomHttpRequest& failed)
{
    // With no dialog up, what is still listed belongs to an earlier one and is dropped. If two
    // requests fail while it is up, both are listed and one retry sends both.
    if (!scenes().hasOverlay(LayerLevelSystemDialog))
        m_failedRequests.clear();
    m_failedRequests.push_back(failed);
    showSystemDialog(reason, AlertRetry);
}

void GameManager::showRejection(int code, const CustomHttpRequest& request)
{
    // The order matters: 109 also lies in the system range, so it is tested before the retry
    // cases. A code of 150 offers a retry every time; 250, unless a session code, offers one only
    // until the request has been retried.
    if (endsSession(code))
        showSystemDialog(text(fmt::format("relogin{}", code)), code == SessionExpired ? AlertRelogin : AlertRelogin2);
    else if (code == FinalSystemError)
        showSystemDialog(refusalText(code), AlertOk);
    else if (request.retried && !isSystemError(code))
        // The service said no twice to the same bytes: it will go on saying so, and the player must get on.
        showSystemDialog(refusalText(code), AlertOk);
    else
        offerRetry(refusalText(code), request);
}

bool GameManager::onHttpRequestCompleted(Json::Value& reply, const CustomHttpRequest& request,
                                         const HttpResponse* response, bool callerHandlesCodes)
{
    // No response at all: the pending count stays as it is, and the last counted request is the
    // one offered again, or this one if there was none.
    if (!response) {
        showConnecting(false);
        offerRetry(text("net_error"), m_lastRequest ? *m_lastRequest : request);
        return false;
    }
    if (request.counted) {
        // Lowered before the outcome is known, so that failures also release the connecting layer;
        // it goes only when the last pending request has ended.
        if (--m_pendingCount == 0)
            showConnecting(false);
        m_netState = NetStateFailed;
    }

    // A failed transfer and a body that does not parse both become null, and so share the branch
    // below.
    reply = response->succeeded ? parseJson(response->body).value_or(Json::Value()) : Json::Value();
    if (!reply.isObject() && !reply.isArray()) {
        Log::warning("response failed: {}", response->succeeded ? "the body is not JSON" : response->error);
        if (request.counted)
            offerRetry(text("net_error"), request);
        return false;
    }
    if (!JsonView(reply).has("rc"))
        return true;

    if (const int code = JsonView(reply)["rc"].asInt(); isRejected(code, callerHandlesCodes)) {
        Log::warning("rc err {}, url: {}", code, withoutQuery(request.transfer.url));
        if (request.counted)
            showRejection(code, request);
        return false;
    }
    if (request.counted)
        m_netState = NetStateIdle;
    return true;
}

// Passing true lets the service's own codes through to ErrorAlert, which sees only replies that
// passed the common check. False also means that it showed an error.
bool GameManager::getHttpRequestData(Json::Value& reply, const CustomHttpRequest& request, const HttpResponse* response)
{
    return onHttpRequestCompleted(reply, request, response, true) && !ErrorAlert::getInstance().show(reply);
}

// Settles the count for a reply that is otherwise ignored; without this the count would never
// return to zero and the connecting layer would stay.
void GameManager::dropStaleReply(const CustomHttpRequest& request, const HttpResponse* response)
{
    if (request.counted && response && --m_pendingCount == 0)
        showConnecting(false);
}

void GameManager::showConnecting(bool show)
{
    if (show)
        scenes().pushSceneEx("ConnectingLayer", {}, LayerLevelConnecting);
    else
        scenes().popSceneEx({}, LayerLevelConnecting);
}

} // namespace qen
