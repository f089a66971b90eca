#include "desktop/standalone/StandaloneGame.h"

#include "app/AppDelegate.h"
#include "data/Deployment.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

#include <malloc.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace qen {

StandaloneGame::StandaloneGame(const LaunchOptions& options, Host& host)
{
    // A connection that the other side has closed is a failed transfer, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Decoded pictures come and go by the megabyte. Mapped one by one, they do not leave holes in the heap.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);

    Files::setWritableDir(options.dataDir + "/client");
    if (access(Files::writableDir().c_str(), W_OK) != 0)
        throw std::runtime_error("cannot write to " + options.dataDir);

    if (options.server.empty()) {
        m_sandbox.emplace(
            server::Options{.dataDir = options.dataDir + "/sandbox", .profile = options.profile, .seed = options.seed});
        if (!m_sandbox->start())
            throw std::runtime_error("the sandbox server did not start");
    }
    Deployment::getInstance().serverAddress = m_sandbox ? m_sandbox->url() : options.server;
    Host::install(&host);
}

StandaloneGame::~StandaloneGame()
{
    AppDelegate::onExit();
    Host::install(nullptr);
}

void StandaloneGame::setInForeground(bool inForeground)
{
    const bool wasInForeground = !Director::getInstance().isStopped();
    if (inForeground != wasInForeground)
        inForeground ? AppDelegate::onEnterForeground() : AppDelegate::onEnterBackground();
}

} // namespace qen
