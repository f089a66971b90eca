// GET and POST on a worker thread, one after the other. The callbacks run on the main thread, in the order of sending.
#pragma once

#include "engine/io/Singleton.h"
#include "engine/net/Transfers.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace qen {

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
};

struct HttpResponse {
    /// False when the transfer broke off or the server answered with an error status.
    bool succeeded = false;
    int status = 0;
    std::string body;
    /// Why it failed. Never quotes the URL, which may hold a session id.
    std::string error;
};

class HttpClient : public Singleton<HttpClient> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    void setConnectTimeout(std::chrono::seconds timeout) { m_connectTimeout = timeout; }
    /// The callback may be empty. It is called, and destroyed, on the main thread only.
    void send(HttpRequest request, Callback callback);
    /// Calls back for the transfers that have ended. The director does this once a frame.
    void poll();
    /// Breaks off whatever is under way, drops the callbacks and ends the worker. A later send() starts afresh.
    void shutdown();

private:
    struct Job {
        HttpRequest request;
        std::chrono::seconds connectTimeout;
        Transfers::Guard underWay;
    };

    void work(const std::stop_token& stop);
    std::optional<Job> nextJob(const std::stop_token& stop);
    std::optional<HttpResponse> nextResponse();

    std::chrono::seconds m_connectTimeout{30};
    std::deque<Callback> m_callbacks;

    std::mutex m_mutex;
    std::condition_variable_any m_jobAdded;
    std::deque<Job> m_jobs;
    std::deque<HttpResponse> m_responses;
    std::jthread m_worker;
};

} // namespace qen
