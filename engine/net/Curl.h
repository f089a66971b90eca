// A libcurl transfer set up the way every transfer of the game is.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <stop_token>
#include <string>

namespace qen {

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

/// Speaks http and https only, fails on an HTTP error status and on a transfer that stalls, and is safe on a worker
/// thread. It follows no redirect: the game's requests carry its password or its session, which a redirect would hand
/// to whatever host it names, a 307 with the body; and the game's own servers never send one.
CurlHandle openTransfer(const std::string& url);
/// A transfer that receives less than LeastBytesPerSecond for StallSeconds on end fails, a server that accepts and
/// says nothing included. The largest package, a song of 1.9 MB, would take 8 minutes at that pace; a poor mobile
/// line brings it in well under one.
constexpr long LeastBytesPerSecond = 4096;
constexpr long StallSeconds = 20;
/// The most that a reply may hold. The largest that the game gets, a veteran's initialisation, is under 20 KiB.
constexpr std::size_t MostReplyBytes = 4U << 20U;

/// Has the transfer append what it receives to `body`. A reply that grows beyond MostReplyBytes ends the transfer with
/// CURLE_FILESIZE_EXCEEDED when it said its size, else with CURLE_WRITE_ERROR; what arrived is dropped.
void collectBody(CURL* curl, std::string& body);
/// As curl_easy_perform, but a stop request ends it at once, and a redirect fails as an error status does.
CURLcode performTransfer(CURL* curl, const std::stop_token& stop);

} // namespace qen
