// Holds one request up on purpose, so that a driver script can act in the middle of a download.
#pragma once

#include "engine/net/Transfers.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace qen::server {

class Turnstile {
public:
    void closeAfter(int passes)
    {
        const std::scoped_lock lock(m_mutex);
        m_passesLeft = passes;
    }

    void open()
    {
        const std::scoped_lock lock(m_mutex);
        m_passesLeft.reset();
        m_held.reset();
        m_opened.notify_all();
    }

    /// Returns at once, unless this is the request to be held.
    void pass()
    {
        std::unique_lock lock(m_mutex);
        if (!m_passesLeft || (*m_passesLeft)-- != 0)
            return;
        m_held.emplace();
        m_opened.wait(lock, [this] { return !m_held; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    std::optional<int> m_passesLeft;
    std::optional<Transfers::Excuse> m_held;
};

} // namespace qen::server
