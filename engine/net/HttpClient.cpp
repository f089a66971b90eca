/*
 * The main thread queues a request and its callback, a single worker carries out the requests in
 * turn, and poll() hands each response to the oldest callback. Only the order links the two, so
 * every transfer that ends, failed ones included, must leave exactly one response. The mutex
 * guards jobs and responses; the callbacks need no lock, as the worker never touches them.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Curl.h"

#include <fmt/format.h>

#include <utility>

namespace qen {
namespace {

constexpr long TransferTimeoutSeconds = 60;

HttpResponse transfer(const HttpRequest& request, std::chrono::seconds connectTimeout, const std::stop_token& stop)
{
    HttpResponse response;
    const CurlHandle curl = openTransfer(request.url);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, TransferTimeoutSeconds);
    collectBody(curl.get(), response.body);
    if (request.body) {
        // Curl does not copy these bytes; `request` keeps them alive until the transfer is over.
        // The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    }

    const CURLcode result = performTransfer(curl.get(), stop);
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.succeeded = result == CURLE_OK;
    if (result == CURLE_FILESIZE_EXCEEDED || result == CURLE_WRITE_ERROR)
        response.error = fmt::format("the reply is larger than {} MiB", MostReplyBytes >> 20U);
    else if (!response.succeeded)
        response.error = curl_easy_strerror(result);
    return response;
}

} // namespace

void HttpClient::send(HttpRequest request, Callback callback)
{
    m_callbacks.push_back(std::move(callback));
    {
        const std::scoped_lock lock(m_mutex);
        // The job's guard is created here, on the calling thread, so the transfer counts as under
        // way before the worker sees it. A later change of the connect timeout does not affect
        // this job.
        m_jobs.push_back({std::move(request), m_connectTimeout});
    }
    m_jobAdded.notify_one();
    if (!m_worker.joinable())
        m_worker = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void HttpClient::poll()
{
    // A request that a callback sends is answered on a later frame, however fast the server is.
    for (auto due = m_callbacks.size(); due > 0; --due) {
        const auto response = nextResponse();
        if (!response)
            return;
        // Taken off the queue before it is called, since the callback may itself call send() or
        // shutdown(), which alter the queue.
        const Callback callback = std::move(m_callbacks.front());
        m_callbacks.pop_front();
        if (callback)
            callback(*response);
    }
}

void HttpClient::shutdown()
{
    // Assigning an empty thread requests a stop and joins the old one. This must come first: the
    // queues are then cleared without the lock because no worker is left.
    m_worker = {};
    m_jobs.clear();
    m_responses.clear();
    m_callbacks.clear();
}

void HttpClient::work(const std::stop_token& stop)
{
    while (const auto job = nextJob(stop)) {
        HttpResponse response = transfer(job->request, job->connectTimeout, stop);
        // `job` and its guard live until the end of this pass, so the count drops only after the
        // response is queued.
        const std::scoped_lock lock(m_mutex);
        m_responses.push_back(std::move(response));
    }
}

std::optional<HttpClient::Job> HttpClient::nextJob(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    m_jobAdded.wait(lock, stop, [this] { return !m_jobs.empty(); });
    // A stop wins over jobs that still wait.
    if (stop.stop_requested())
        return std::nullopt;
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

std::optional<HttpResponse> HttpClient::nextResponse()
{
    const std::scoped_lock lock(m_mutex);
    if (m_responses.empty())
        return std::nullopt;
    HttpResponse response = std::move(m_responses.front());
    m_responses.pop_front();
    return response;
}

} // namespace qen
