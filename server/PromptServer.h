// The sandbox's HTTP server: a request has a deadline, so that a client who sends slowly, or not at all, holds one of
// the few workers no longer than that, and the others get their turn.
#pragma once

#include <httplib.h>

#include <chrono>

namespace qen::server {

class PromptServer : public httplib::Server {
public:
    /// For the whole request, from when a worker takes the connection up. The game sends a request at once.
    static constexpr std::chrono::seconds RequestTime{2};
    /// For the whole reply, from its first byte. The largest, a song, takes milliseconds on this machine.
    static constexpr std::chrono::seconds ReplyTime{10};

private:
    /// One request a connection, read and answered within the times above.
    bool process_and_close_socket(socket_t socket) override;
};

} // namespace qen::server
