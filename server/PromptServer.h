// The sandbox's HTTP server, which runs inside the game and so must never be held up or worn out by another program
// on the machine: a request has a deadline from the moment its connection is accepted and a budget of bytes, and the
// connections wait for the few workers in the order in which they came, so that any number of connections that send
// nothing, or send slowly, are gone within the deadline and whoever came after them is served.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace qen::server {

class PromptServer : public httplib::Server {
public:
    /// For the whole request, from when its connection was accepted. The game sends a request at once.
    static constexpr std::chrono::seconds RequestTime{2};
    /// For the whole reply, from its first byte. The largest, a song, takes milliseconds on this machine.
    static constexpr std::chrono::seconds ReplyTime{10};
    /// The most that a body may hold, however it is sent. The game's largest request, a battle's report, is some 450
    /// bytes in all.
    static constexpr std::size_t BodyBytes = 64 * 1024;
    /// The most that a request may hold in all: its line, its headers and its body, chunked or not. The library
    /// allows a request line of 8 KiB.
    static constexpr std::size_t RequestBytes = BodyBytes + 16 * 1024;
    /// Connections accepted and not yet taken up. Beyond that the one that has waited longest goes: it is the next
    /// to run out of time, and a game sends its request at once, so a new connection is more likely its.
    static constexpr std::size_t MostWaiting = 2048;

    /// Connections that the system holds for the server until it takes them. The library asks for 5, and while the
    /// machine is busy a burst of connections overflows that: each new one then waits a second or more to get in.
    static constexpr int Backlog = 1024;

    /// `workers` take the connections in turn, one request each.
    explicit PromptServer(std::size_t workers);

    /// Binds `host` and `port`, any free port for 0. Returns the port, or -1 when it is not free.
    int bindPort(const char* host, int port);

private:
    /// One request a connection, read and answered within the times and the budget above.
    bool process_and_close_socket(socket_t socket) override;
};

} // namespace qen::server
