// Downloads zip packages and unpacks them, one after another on a worker thread. Its owner queues tasks, starts a run
// and polls hasFinished() every frame. The first task that fails ends the run. Call it from the main thread only.
#pragma once

#include "core/download/Unzip.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qen {

/// How one task ended. The player sees a failure as the text of the key "error code N".
enum class DownloadResult {
    Downloaded = 0,
    NoVersion = 1, ///< The server does not have the package.
    UpToDate = 2,
    VersionQueryFailed = 3,
    CannotCreateFile = 4,
    TransferFailed = 5,
    UnpackFailed = 6,
    WriteFailed = 7,
    /// The package could not be written or unpacked, and the disk has less room than it needs. Nothing that was
    /// installed before is lost, and the same download succeeds once there is room.
    DiskFull = 8,
};

class AssetsManagerEx {
public:
    /// As a version address: download without asking for the version.
    static constexpr const char* SkipVersion = "skip";
    /// The version of a package that is not installed, or that the server does not have.
    static constexpr const char* NoVersion = "-1";

    struct DownLoadInfo {
        std::string packageUrl;
        std::string versionUrl;
        std::string storagePath; ///< Ends in '/'.
        std::string name;
        std::string installedVersion;
        /// What the package carries (FileKind); an entry of any other kind fails it.
        std::string_view kind;
    };

    /// Cancels a run that is still going.
    ~AssetsManagerEx() { cancelDownlowd(); }

    /// Both are ignored during a run.
    void addDownloadTask(DownLoadInfo task);
    void startDownload();
    /// Also stores the versions of the packages that arrived since the last call.
    bool hasFinished();
    /// Returns when the worker has ended. The task that was cut short counts as failed.
    void cancelDownlowd();

    /// Per cent of the current package.
    int getCurProgress() const { return m_progress; }
    /// Tasks that the worker has not begun.
    int getTaskLeft() const { return m_tasksLeft; }
    int getTaskCount() const { return m_taskCount; }
    /// KiB per second since the run began.
    int getCurrentSpeed() const;
    /// One result for each task that has ended, in order.
    std::vector<DownloadResult> getError() const;
    /// What ended the run early, if anything did.
    std::optional<DownloadResult> getFailure() const;

    /// The installed version of a package, kept in the writable directory as NAME.ast.
    static std::string getLocalFileVersion(const std::string& name);
    static void setLocalFileVersion(const std::string& name, const std::string& version);
    /// True when the directory exists afterwards.
    static bool createDirectory(const std::string& path);

private:
    struct Installed {
        std::string name;
        std::string version;
    };

    // On the worker.
    void run(const std::vector<DownLoadInfo>& tasks, const std::stop_token& stop);
    DownloadResult runTask(const DownLoadInfo& task, const std::stop_token& stop);
    DownloadResult transfer(const std::string& url, const std::string& path, const std::stop_token& stop);

    void storeVersions();

    std::vector<DownLoadInfo> m_queue;
    int m_taskCount = 0;
    double m_startTime = 0;

    std::atomic<bool> m_finished = true;
    std::atomic<int> m_progress = 0;
    std::atomic<int> m_tasksLeft = 0;
    std::atomic<std::int64_t> m_bytesReceived = 0;

    mutable std::mutex m_lock; ///< Guards the two lists.
    std::vector<DownloadResult> m_results;
    std::vector<Installed> m_unstoredVersions;

    std::jthread m_worker;
};

} // namespace qen
