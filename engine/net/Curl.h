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
/// The most that a reply may hold. The largest that the game gets, a veteran's initialisation, is under 20 KiB.
constexpr std::size_t MostReplyBytes = 4U << 20U;

/// Has the transfer append what it receives to `body`. A reply that grows beyond MostReplyBytes ends the transfer with
/// CURLE_FILESIZE_EXCEEDED when it said its size, else with CURLE_WRITE_ERROR; what arrived is dropped.
void collectBody(CURL* curl, std::string& body);
/// As curl_easy_perform, but a stop request ends it at once.
CURLcode performTransfer(CURL* curl, const std::stop_token& stop);

} // namespace qen
