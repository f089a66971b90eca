// A real HTTP server on a free loopback port, for as long as the object lives. Add routes, then call start().
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace qen {

class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override { stop(); }

    void start()
    {
        m_port = bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    int m_port = 0;
    std::jthread m_thread;
};

} // namespace qen
