/*
 * Prepares curl handles with common options, gathers replies up to a limit and runs a transfer so
 * that a stop request can interrupt it. A caller opens a handle, adds a body string and options of
 * its own, then performs it. Curl holds only a pointer to that string, which must outlive the
 * transfer.
 */
#include "engine/net/Curl.h"

namespace qen {
namespace {

// Returning anything but `count` makes curl end the transfer with CURLE_WRITE_ERROR.
std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* to)
{
    auto& body = *static_cast<std::string*>(to);
    if (body.size() + count > MostReplyBytes) {
        body = {};
        return 0;
    }
    body.append(bytes, count);
    return count;
}

} // namespace

CurlHandle openTransfer(const std::string& url)
{
    // A static local is initialised once even if several threads arrive together, and here before
    // the first curl_easy_init().
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);

    CurlHandle curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_LIMIT, LeastBytesPerSecond);
    curl_easy_setopt(curl.get(), CURLOPT_LOW_SPEED_TIME, StallSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // A proxy named in the environment could not reach a server on this machine.
    if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:"))
        curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    return curl;
}

void collectBody(CURL* curl, std::string& body)
{
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MostReplyBytes));
}

CURLcode performTransfer(CURL* curl, const std::stop_token& stop)
{
    constexpr int LongestWaitMs = 1000;
    constexpr long FirstRedirect = 300;
    constexpr long LastRedirect = 399;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Without the wake-up a stop could go unnoticed for up to LongestWaitMs. Declared after
    // `multi`, the callback is destroyed first and cannot wake a handle already freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), curl);

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, LongestWaitMs, nullptr);

    int unread = 0;
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &unread);
    // No message means that the transfer never finished, because of a stop or a failure of the
    // multi handle.
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // CURLOPT_FAILONERROR acts only from status 400 on, so an unfollowed 302 would otherwise count
    // as a success.
    return result == CURLE_OK && status >= FirstRedirect && status <= LastRedirect ? CURLE_HTTP_RETURNED_ERROR : result;
}

} // namespace qen
