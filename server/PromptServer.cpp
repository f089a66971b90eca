#include "server/PromptServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

namespace qen::server {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

/// Reads and writes a socket, each direction until its deadline, however the bytes come.
class DeadlineStream final : public httplib::Stream {
public:
    explicit DeadlineStream(socket_t socket)
        : m_socket(socket), m_readBy(std::chrono::steady_clock::now() + PromptServer::RequestTime)
    {
    }

    bool is_readable() const override { return m_next < m_end || waitFor(POLLIN, m_readBy); }
    bool is_writable() const override { return waitFor(POLLOUT, writeBy()); }

    ssize_t read(char* bytes, size_t size) override
    {
        if (m_next == m_end) {
            if (!waitFor(POLLIN, m_readBy))
                return -1;
            const ssize_t received = recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            if (received <= 0)
                return received;
            m_next = 0;
            m_end = static_cast<std::size_t>(received);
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

    bool waitFor(short events, Deadline deadline) const
    {
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd ready{.fd = m_socket, .events = events, .revents = 0};
            const int count = poll(&ready, 1, static_cast<int>(left.count()));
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
};

} // namespace

bool PromptServer::process_and_close_socket(socket_t socket)
{
    DeadlineStream stream(socket);
    bool closed = false;
    const bool answered = process_request(stream, true, closed, nullptr);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
}

} // namespace qen::server
