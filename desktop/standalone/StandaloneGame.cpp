#include "desktop/standalone/StandaloneGame.h"

#include "app/AppDelegate.h"
#include "core/platform/StartNotices.h"
#include "data/Deployment.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

#include <fmt/chrono.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace qen {
namespace {

/// Less than this is no room for the game to go on in.
constexpr std::uint64_t LowOnRoom = 256 * 1024;

/// When the sandbox's copy of its database was made, in the player's own time zone.
std::string copyTime(const std::string& sandboxDir)
{
    const std::string copy = sandboxDir + "/" + server::Database::FileName + server::Database::CopyEnding;
    struct stat status {};
    if (::stat(copy.c_str(), &status) != 0)
        return "?";
    const std::tm local = fmt::localtime(status.st_mtime);
    return fmt::format("{} {:%B, %H:%M}", local.tm_mday, local);
}

[[noreturn]] void failToStart(const server::Sandbox& sandbox, const std::string& sandboxDir)
{
    using Kind = server::StoreFailure::Kind;
    const std::string database = sandboxDir + "/" + server::Database::FileName;
    if (sandbox.storeFailure() == Kind::DiskFull || Files::freeBytes(sandboxDir) < LowOnRoom)
        throw StartFailure("the disk is full", "start_disk_full", sandboxDir, true);
    if (sandbox.storeFailure() == Kind::Damaged)
        throw StartFailure(database + " is damaged", "start_damaged", database, false);
    throw StartFailure("the sandbox server did not start", "start_no_server", "", true);
}

} // namespace

StandaloneGame::StandaloneGame(const LaunchOptions& options, Host& host)
{
    // A connection that the other side has closed is a failed transfer, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Decoded pictures come and go by the megabyte. Mapped one by one, they do not leave holes in the heap.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);

    // The device's id and the sandbox's database are the player's account: nobody else on the machine may read what
    // the game keeps, packages and drafts included.
    umask(S_IRWXG | S_IRWXO);
    Files::makePrivateDirectory(options.dataDir);
    Files::setWritableDir(options.dataDir + "/client");
    if (access(Files::writableDir().c_str(), W_OK) != 0) {
        const bool full = Files::isDiskFull(errno) || Files::freeBytes(options.dataDir) < LowOnRoom;
        throw StartFailure("cannot write to " + options.dataDir, full ? "start_disk_full" : "start_no_folder",
                           options.dataDir, true);
    }

    if (options.server.empty()) {
        const std::string sandboxDir = options.dataDir + "/sandbox";
        m_sandbox.emplace(server::Options{.dataDir = sandboxDir, .profile = options.profile, .seed = options.seed});
        if (!m_sandbox->start())
            failToStart(*m_sandbox, sandboxDir);
        if (m_sandbox->keeping() == server::Keeping::Restored)
            StartNotices::post("notice_save_restored", copyTime(sandboxDir));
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
