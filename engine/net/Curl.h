// A libcurl transfer set up the way every transfer of the game is.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <stop_token>
#include <string>

namespace qen {

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// Speaks http and https only, follows redirects, fails on an HTTP error status, and is safe on a worker thread.
CurlHandle openTransfer(const std::string& url);
/// Has the transfer append what it receives to `body`.
void collectBody(CURL* curl, std::string& body);
/// As curl_easy_perform, but a stop request ends it at once.
CURLcode performTransfer(CURL* curl, const std::stop_token& stop);

} // namespace qen
