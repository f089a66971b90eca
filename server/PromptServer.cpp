#include "server/PromptServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qen::server {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

/// By when the request that this thread is about to read must have arrived.
thread_local Deadline requestDue;

/// Runs the accepted connections on a few workers, first come first served, each within the time that began when it
/// was accepted.
class Reception final : public httplib::TaskQueue {
public:
    explicit Reception(std::size_t workers)
    {
        for (std::size_t worker = 0; worker < workers; ++worker)
            m_workers.emplace_back([this] { work(); });
    }

    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;
    ~Reception() override = default;

    void enqueue(std::function<void()> connection) override
    {
        std::optional<Waiting> dropped;
        {
            const std::scoped_lock lock(m_mutex);
            m_waiting.push_back({std::move(connection), std::chrono::steady_clock::now() + PromptServer::RequestTime});
            if (m_waiting.size() > PromptServer::MostWaiting) {
                dropped = std::move(m_waiting.front());
                m_waiting.pop_front();
            }
        }
        m_added.notify_one();
        // Out of time, it reads nothing and closes at once.
        if (dropped)
            run({std::move(dropped->connection), Deadline()});
    }

    /// Those still waiting are run, each within its own time.
    void shutdown() override
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_closing = true;
        }
        m_added.notify_all();
        for (std::thread& worker : m_workers)
            worker.join();
        m_workers.clear();
    }

private:
    struct Waiting {
        std::function<void()> connection;
        Deadline due;
    };

    static void run(Waiting waiting)
    {
        requestDue = waiting.due;
        waiting.connection();
    }

    void work()
    {
        for (;;) {
            Waiting next;
            {
                std::unique_lock lock(m_mutex);
                m_added.wait(lock, [this] { return !m_waiting.empty() || m_closing; });
                if (m_waiting.empty())
                    return;
                next = std::move(m_waiting.front());
                m_waiting.pop_front();
            }
            run(std::move(next));
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_added;
    std::deque<Waiting> m_waiting;
    bool m_closing = false;
    std::vector<std::thread> m_workers;
};

/// Reads and writes a socket, each direction until its deadline, however the bytes come, and reads no more than the
/// budget of a request.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Deadline readBy) : m_socket(socket), m_readBy(readBy) {}

    bool is_readable() const override { return m_next < m_end || waitFor(POLLIN, m_readBy); }
    bool is_writable() const override { return waitFor(POLLOUT, writeBy()); }

    ssize_t read(char* bytes, size_t size) override
    {
        if (m_next == m_end) {
            if (m_unread == 0 || !waitFor(POLLIN, m_readBy))
                return -1;
            const ssize_t received = recv(m_socket, m_buffer.data(), std::min(m_buffer.size(), m_unread), 0);
            if (received <= 0)
                return received;
            m_next = 0;
            m_end = static_cast<std::size_t>(received);
            m_unread -= m_end;
        }
        const std::size_t taken = std::min(size, m_end - m_next);
        std::memcpy(bytes, m_buffer.data() + m_next, taken);
        m_next += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override
    {
        return waitFor(POLLOUT, writeBy()) ? send(m_socket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(getsockname, ip, port); }
    socket_t socket() const override { return m_socket; }

private:
    static constexpr std::size_t BufferSize = 4096;

    Deadline writeBy() const
    {
        if (!m_writeBy)
            m_writeBy = std::chrono::steady_clock::now() + PromptServer::ReplyTime;
        return *m_writeBy;
    }

    /// What has come in time is taken even after the deadline, as a request that waited in the queue for its turn.
    bool waitFor(short events, Deadline deadline) const
    {
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{.fd = m_socket, .events = events, .revents = 0};
            const int count = poll(&ready, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
            if (count != -1 || errno != EINTR)
                return count > 0;
        }
    }

    void addressOf(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (ask(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        if (address.ss_family == AF_INET) {
            const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
            port = ntohs(inet.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &inet6.sin6_addr, text.data(), text.size());
            port = ntohs(inet6.sin6_port);
        }
        ip = text.data();
    }

    socket_t m_socket;
    Deadline m_readBy;
    mutable std::optional<Deadline> m_writeBy;
    std::array<char, BufferSize> m_buffer{};
    std::size_t m_next = 0;
    std::size_t m_end = 0;
    /// What the request may still take from the socket.
    std::size_t m_unread = PromptServer::RequestBytes;
};

} // namespace

PromptServer::PromptServer(std::size_t workers)
{
    new_task_queue = [workers] { return std::make_unique<Reception>(workers).release(); };
    set_payload_max_length(BodyBytes);
}

int PromptServer::bindPort(const char* host, int port)
{
    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (bound >= 0)
        ::listen(svr_sock_, Backlog);
    return bound;
}

bool PromptServer::process_and_close_socket(socket_t socket)
{
    DeadlineStream stream(socket, requestDue);
    bool closed = false;
    // The library would build a reply of every range asked for, the same one a thousand times if so asked. The game
    // asks for none, and a whole reply is a right answer to any.
    const auto wholeReplies = [](httplib::Request& request) { request.ranges.clear(); };
    const bool answered = process_request(stream, true, closed, wholeReplies);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
}

} // namespace qen::server
