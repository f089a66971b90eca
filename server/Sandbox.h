// The sandbox game server: accounts, areas, packages and every game service, over HTTP on the loopback address.
// It runs on threads of its own, inside the game or alone as qen-server.
#pragma once

#include "server/Options.h"
#include "server/frame/Database.h"

#include <memory>
#include <optional>
#include <string>

namespace qen::server {

class Sandbox {
public:
    explicit Sandbox(Options options);
    ~Sandbox();

    /// Loads the tables, opens the database and listens. False, with the reason in the log, when it cannot.
    /// After stop() it starts again on the same port, and sessions go on.
    bool start();
    /// Closes the port at once; a request under way is answered first.
    void stop();
    /// Serves so many more song packages and lets the next one hang, as a bad line would, until resumeSongs().
    void stallSongsAfter(int packages);
    void resumeSongs();
    bool isRunning() const { return m_running != nullptr; }
    /// What the last start() found of the database.
    Keeping keeping() const { return m_keeping; }
    /// Why the last start() failed, when the database was the cause.
    std::optional<StoreFailure::Kind> storeFailure() const { return m_storeFailure; }

    /// Known from the first start() on.
    int port() const { return m_options.port; }
    /// "http://127.0.0.1:PORT", without a closing slash.
    std::string url() const;

private:
    struct Running;

    Options m_options;
    std::unique_ptr<Running> m_running;
    Keeping m_keeping = Keeping::Sound;
    std::optional<StoreFailure::Kind> m_storeFailure;
};

} // namespace qen::server
