#include "engine/net/HttpClient.h"

#include "engine/net/Curl.h"

#include <utility>

namespace qen {
namespace {

constexpr long TransferTimeoutSeconds = 60;
constexpr int LongestWaitMs = 1000;

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

/// As curl_easy_perform, but a stop request ends it at once.
CURLcode perform(CURL* curl, const std::stop_token& stop)
{
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), curl);

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, LongestWaitMs, nullptr);

    int unread = 0;
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &unread);
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

HttpResponse transfer(const HttpRequest& request, std::chrono::seconds connectTimeout, const std::stop_token& stop)
{
    HttpResponse response;
    const CurlHandle curl = openTransfer(request.url);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout.count()));
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, TransferTimeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
    if (request.body) {
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    }

    const CURLcode result = perform(curl.get(), stop);
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.succeeded = result == CURLE_OK;
    if (!response.succeeded)
        response.error = curl_easy_strerror(result);
    return response;
}

} // namespace

void HttpClient::send(HttpRequest request, Callback callback)
{
    m_callbacks.push_back(std::move(callback));
    {
        const std::scoped_lock lock(m_mutex);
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
        const Callback callback = std::move(m_callbacks.front());
        m_callbacks.pop_front();
        if (callback)
            callback(*response);
    }
}

void HttpClient::shutdown()
{
    m_worker = {};
    m_jobs.clear();
    m_responses.clear();
    m_callbacks.clear();
}

void HttpClient::work(const std::stop_token& stop)
{
    while (const auto job = nextJob(stop)) {
        HttpResponse response = transfer(job->request, job->connectTimeout, stop);
        const std::scoped_lock lock(m_mutex);
        m_responses.push_back(std::move(response));
    }
}

std::optional<HttpClient::Job> HttpClient::nextJob(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    m_jobAdded.wait(lock, stop, [this] { return !m_jobs.empty(); });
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
