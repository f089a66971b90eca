#include "core/download/AssetsManagerEx.h"

#include "core/download/InstalledPackages.h"
#include "core/download/Unzip.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/net/Curl.h"
#include "engine/net/Transfers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

namespace qen {
namespace {

/// A server that cannot be reached fails its screen well within half a minute, as one that stalls does (Curl.h).
constexpr long ConnectTimeoutSeconds = 20;
constexpr long TransferTimeoutSeconds = 1200;
/// A version is a number, or the configuration's digest of 32 digits; what is longer cannot be one.
constexpr std::size_t LongestVersion = 32;

bool isFailure(DownloadResult result)
{
    return result != DownloadResult::Downloaded && result != DownloadResult::UpToDate;
}

std::string versionFile(const std::string& name)
{
    return Files::writablePath(name + ".ast");
}

CurlHandle openDownload(const std::string& url)
{
    CurlHandle curl = openTransfer(url);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, TransferTimeoutSeconds);
    return curl;
}

std::optional<std::string> queryVersion(const std::string& url, const std::stop_token& stop)
{
    std::string version;
    const CurlHandle curl = openDownload(url);
    collectBody(curl.get(), version);
    const bool answered = performTransfer(curl.get(), stop) == CURLE_OK && version.size() <= LongestVersion;
    return answered ? std::optional(version) : std::nullopt;
}

/// Where the bytes of a package go. A package can unpack to no more than the limit, and is no larger itself.
struct PackageFile {
    static constexpr auto MostBytes = static_cast<std::int64_t>(PackageLimits().totalBytes);

    std::ofstream file;
    std::atomic<std::int64_t>& bytesReceived;
    std::int64_t size = 0;

    static std::size_t write(char* bytes, std::size_t, std::size_t count, void* self)
    {
        auto& package = *static_cast<PackageFile*>(self);
        package.bytesReceived += static_cast<std::int64_t>(count);
        if ((package.size += static_cast<std::int64_t>(count)) > MostBytes)
            return 0;
        return package.file.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
    }
};

int reportProgress(void* percent, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    if (total > 0)
        *static_cast<std::atomic<int>*>(percent) = static_cast<int>(received * 100 / total);
    return 0;
}

/// Less room than this is none to write a package in.
constexpr std::uint64_t LeastRoom = 256 * 1024;

} // namespace

void AssetsManagerEx::addDownloadTask(DownLoadInfo task)
{
    if (!m_finished)
        return;
    m_queue.push_back(std::move(task));
    m_tasksLeft = static_cast<int>(m_queue.size());
}

void AssetsManagerEx::startDownload()
{
    if (!hasFinished())
        return;
    m_results.clear();
    m_tasksLeft = m_taskCount = static_cast<int>(m_queue.size());
    m_progress = 0;
    m_bytesReceived = 0;
    m_startTime = Clock::monotonicSeconds();
    m_finished = false;
    m_worker = std::jthread([this, tasks = std::exchange(m_queue, {}),
                             underWay = Transfers::Guard()](const std::stop_token& stop) { run(tasks, stop); });
}

bool AssetsManagerEx::hasFinished()
{
    // The flag is read first, so that a finished run has all of its versions stored.
    const bool finished = m_finished;
    storeVersions();
    return finished;
}

void AssetsManagerEx::cancelDownlowd()
{
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
    storeVersions();
}

void AssetsManagerEx::storeVersions()
{
    const std::scoped_lock lock(m_lock);
    for (const Installed& package : std::exchange(m_unstoredVersions, {}))
        setLocalFileVersion(package.name, package.version);
}

int AssetsManagerEx::getCurrentSpeed() const
{
    const auto seconds = static_cast<std::int64_t>(Clock::monotonicSeconds() - m_startTime);
    return static_cast<int>(m_bytesReceived / std::max<std::int64_t>(seconds, 1) / 1024);
}

std::vector<DownloadResult> AssetsManagerEx::getError() const
{
    const std::scoped_lock lock(m_lock);
    return m_results;
}

std::optional<DownloadResult> AssetsManagerEx::getFailure() const
{
    const std::vector<DownloadResult> results = getError();
    return !results.empty() && isFailure(results.back()) ? std::optional(results.back()) : std::nullopt;
}

std::string AssetsManagerEx::getLocalFileVersion(const std::string& name)
{
    if (!staysInside(name) || !Files::exists(versionFile(name)))
        return NoVersion;
    std::ifstream file(versionFile(name), std::ios::binary);
    std::string version(LongestVersion, '\0');
    file.read(version.data(), std::ssize(version));
    version.resize(static_cast<std::size_t>(file.gcount()));
    return version;
}

void AssetsManagerEx::setLocalFileVersion(const std::string& name, const std::string& version)
{
    if (!staysInside(name))
        return Log::warning("cannot store the version of the package {}", name);
    // Kept whole or not at all: a version cut short could pass for another, and the package for current.
    const bool fits = version.size() <= LongestVersion;
    std::error_code ignored;
    if (!fits)
        std::filesystem::remove(versionFile(name), ignored);
    if (!fits || !Files::write(versionFile(name), version))
        Log::warning("cannot store the version of the package {}", name);
}

bool AssetsManagerEx::createDirectory(const std::string& path)
{
    // Whatever the game keeps is the player's alone.
    return Files::makePrivateDirectory(path);
}

void AssetsManagerEx::run(const std::vector<DownLoadInfo>& tasks, const std::stop_token& stop)
{
    // After a cancel the next transfer fails at once, so a run that was cut short never looks complete.
    for (const DownLoadInfo& task : tasks) {
        m_progress = 0;
        --m_tasksLeft;
        const DownloadResult result = runTask(task, stop);
        const std::scoped_lock lock(m_lock);
        m_results.push_back(result);
        if (isFailure(result))
            break;
    }
    m_tasksLeft = 0;
    m_finished = true;
}

DownloadResult AssetsManagerEx::runTask(const DownLoadInfo& task, const std::stop_token& stop)
{
    if (!staysInside(task.name))
        return DownloadResult::CannotCreateFile;

    Installed package{SkipVersion, SkipVersion};
    if (task.versionUrl != SkipVersion) {
        const auto version = task.versionUrl.empty() ? NoVersion : queryVersion(task.versionUrl, stop);
        if (!version)
            return DownloadResult::VersionQueryFailed;
        if (*version == NoVersion)
            return DownloadResult::NoVersion;
        // A file that was damaged or lost since it came is fetched again, as a package that is not there.
        if (*version == task.installedVersion && InstalledPackages::isIntact(task.storagePath, task.name))
            return DownloadResult::UpToDate;
        package = {task.name, *version};
    }

    // The download is of no use once unpacked or refused, and may be as large as a package may be.
    const std::string zip = task.storagePath + std::string(DownloaderFile::Download);
    // What the package would still need: unpacked, it takes at least as much room as packed.
    const auto lacksRoom = [&task](std::uint64_t needed) { return Files::freeBytes(task.storagePath) < needed; };
    DownloadResult result = transfer(task.packageUrl, zip, stop);
    if (isFailure(result)) {
        if (result != DownloadResult::TransferFailed && lacksRoom(LeastRoom))
            result = DownloadResult::DiskFull;
    } else if (!unzip(zip, task.storagePath, task.name, task.kind)) {
        std::error_code error;
        const std::uint64_t packed = std::filesystem::file_size(zip, error);
        result = lacksRoom(std::max(error ? 0 : packed, LeastRoom)) ? DownloadResult::DiskFull
                                                                    : DownloadResult::UnpackFailed;
    }
    std::error_code ignored;
    std::filesystem::remove(zip, ignored);
    if (isFailure(result))
        return result;

    const std::scoped_lock lock(m_lock);
    m_unstoredVersions.push_back(std::move(package));
    return DownloadResult::Downloaded;
}

DownloadResult AssetsManagerEx::transfer(const std::string& url, const std::string& path, const std::stop_token& stop)
{
    PackageFile package{std::ofstream(path, std::ios::binary), m_bytesReceived};
    if (!package.file)
        return DownloadResult::CannotCreateFile;

    const CurlHandle curl = openDownload(url);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, PackageFile::write);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &package);
    curl_easy_setopt(curl.get(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(PackageFile::MostBytes));
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &m_progress);
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    const CURLcode result = performTransfer(curl.get(), stop);

    package.file.close();
    if (!package.file)
        return DownloadResult::WriteFailed;
    if (result != CURLE_OK)
        return DownloadResult::TransferFailed;
    m_progress = 100;
    return DownloadResult::Downloaded;
}

} // namespace qen
