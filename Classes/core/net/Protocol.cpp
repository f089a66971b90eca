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

namespace qen {
namespace {

/// The part of the digest that is sent as the check value.
constexpr std::size_t CheckOffset = 3;
constexpr std::size_t CheckLength = 15;

constexpr int FirstSystemError = 100;
constexpr int LastSystemError = 200;
/// The one system error that trying again cannot mend.
constexpr int FinalSystemError = 109;

bool endsSession(int code)
{
    return code == SessionExpired || code == SessionReplaced;
}

bool isRejected(int code, bool callerHandlesCodes)
{
    return endsSession(code) || (code >= FirstSystemError && code <= LastSystemError) ||
           (code != 0 && !callerHandlesCodes);
}

void showRejection(int code)
{
    if (endsSession(code))
        showSystemDialog(text(fmt::format("relogin{}", code)), code == SessionExpired ? AlertRelogin : AlertRelogin2);
    else
        showSystemDialog(refusalText(code), code == FinalSystemError ? AlertOk : AlertRetry);
}

void showNetworkError()
{
    showSystemDialog(text("net_error"), AlertRetry);
}

/// The query may hold the session id, which no log line shows.
std::string_view withoutQuery(std::string_view url)
{
    return url.substr(0, url.find('?'));
}

} // namespace

std::string GameManager::getSysPostData() const
{
    const std::string time = std::to_string(Utility::getUnixTime());
    const std::string check = md5Of(time + Deployment::getInstance().signingKey).substr(CheckOffset, CheckLength);
    return fmt::format("time={}&check={}&sid={}", time, check, m_sid);
}

void GameManager::httpRequest(CustomHttpRequest request)
{
    const auto shared = std::make_shared<const CustomHttpRequest>(std::move(request));
    if (shared->counted)
        m_lastRequest = shared;
    send(shared);
}

void GameManager::retryRequest()
{
    if (m_lastRequest)
        send(m_lastRequest);
}

void GameManager::send(const std::shared_ptr<const CustomHttpRequest>& request)
{
    HttpClient::getInstance().send(
        request->transfer, [request](const HttpResponse& response) { request->onCompleted(*request, &response); });
    if (request->counted) {
        m_netState = NetStateWaiting;
        ++m_pendingCount;
        showConnecting(true);
    }
}

bool GameManager::onHttpRequestCompleted(Json::Value& reply, const CustomHttpRequest& request,
                                         const HttpResponse* response, bool callerHandlesCodes)
{
    if (!response) {
        showConnecting(false);
        showNetworkError();
        return false;
    }
    if (request.counted) {
        if (--m_pendingCount == 0)
            showConnecting(false);
        m_netState = NetStateFailed;
    }

    reply = response->succeeded ? parseJson(response->body).value_or(Json::Value()) : Json::Value();
    if (!reply.isObject() && !reply.isArray()) {
        Log::warning("response failed: {}", response->succeeded ? "the body is not JSON" : response->error);
        if (request.counted)
            showNetworkError();
        return false;
    }
    if (!JsonView(reply).has("rc"))
        return true;

    if (const int code = JsonView(reply)["rc"].asInt(); isRejected(code, callerHandlesCodes)) {
        Log::warning("rc err {}, url: {}", code, withoutQuery(request.transfer.url));
        if (request.counted)
            showRejection(code);
        return false;
    }
    if (request.counted)
        m_netState = NetStateIdle;
    return true;
}

void GameManager::showConnecting(bool show)
{
    if (show)
        scenes().pushSceneEx("ConnectingLayer", {}, LayerLevelConnecting);
    else
        scenes().popSceneEx({}, LayerLevelConnecting);
}

} // namespace qen
