// What the game needs around it in a program of its own: a data directory, a host, and the sandbox server unless
// another is named. AppDelegate::onSurfaceCreated then launches it.
#pragma once

#include "core/platform/Host.h"
#include "desktop/standalone/LaunchOptions.h"
#include "server/Sandbox.h"

#include <optional>

namespace qen {

class StandaloneGame {
public:
    /// Throws std::runtime_error when the data directory or the sandbox cannot be had.
    StandaloneGame(const LaunchOptions& options, Host& host);
    ~StandaloneGame();

    /// Tells the application, if this is a change.
    static void setInForeground(bool inForeground);

    /// Null when the game plays on another server.
    server::Sandbox* sandbox() { return m_sandbox ? &*m_sandbox : nullptr; }

private:
    std::optional<server::Sandbox> m_sandbox;
};

} // namespace qen
