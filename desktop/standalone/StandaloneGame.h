// What the game needs around it in a program of its own: a data directory, a host, and the sandbox server unless
// another is named. AppDelegate::onSurfaceCreated then launches it.
#pragma once

#include "core/platform/Host.h"
#include "desktop/standalone/LaunchOptions.h"
#include "server/Sandbox.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace qen {

/// Why the game cannot start: what() for the log, the rest for the player.
struct StartFailure : std::runtime_error {
    StartFailure(const std::string& what, std::string key, std::string argument, bool mayTryAgain)
        : std::runtime_error(what), key(std::move(key)), argument(std::move(argument)), mayTryAgain(mayTryAgain)
    {
    }

    /// A text key, whose text may hold one %s.
    std::string key;
    std::string argument;
    /// Starting again may work once the player has done as the text says.
    bool mayTryAgain;
};

class StandaloneGame {
public:
    /// Throws StartFailure when the data directory or the sandbox cannot be had.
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
