#include "engine/net/Curl.h"

namespace qen {

CurlHandle openTransfer(const std::string& url)
{
    constexpr long MaxRedirects = 5;
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);

    CurlHandle curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    // A proxy named in the environment could not reach a server on this machine.
    if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:"))
        curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    return curl;
}

} // namespace qen
