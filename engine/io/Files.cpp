/*
 * Finds the folders the program reads from and writes to, and replaces whole files by way of a
 * draft. Both folder strings are made on first use and get a closing slash when set, which is why
 * names are simply appended to them. The setters assign in place, so a reference handed out
 * earlier shows the new folder. write() records its outcome for lastWriteFailure() to report.
 */
#include "engine/io/Files.h"

#include "engine/io/KillPoints.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace qen::Files {
namespace {

namespace fs = std::filesystem;

// "data" becomes "data/", and "data/" stays as it is.
std::string withSlash(std::string_view directory)
{
    return std::string(directory) + (directory.ends_with('/') ? "" : "/");
}

/// The file this code was loaded from: the game's library under a Java host, else the program itself.
fs::path ownBinary()
{
    // An object inside this binary, whose address dladdr1() traces back to the file that holds it.
    static const char marker = 0;
    Dl_info info{};
    link_map* map = nullptr;
    // The loader gives the main program an empty name, so its path comes from /proc/self/exe
    // instead.
    const bool inLibrary = dladdr1(&marker, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) && *map->l_name;
    std::error_code error;
    return fs::canonical(inLibrary ? map->l_name : "/proc/self/exe", error);
}

// The folders outlive every thread: a picture still being decoded as the process ends may ask for its path. So they
// are made once and never destroyed.
std::string& resourceDirectory()
{
    static auto* const directory = new std::string(installDir() + "assets/");
    return *directory;
}

std::string& writableDirectory()
{
    static auto* const directory = new std::string("./");
    return *directory;
}

constexpr mode_t PrivateFile = 0600;
constexpr auto PrivateDirectory = fs::perms::owner_all;
thread_local WriteFailure lastFailure = WriteFailure::None;

/// Earlier versions made files that anyone on the machine could read.
void makePrivate(const std::string& directory)
{
    std::error_code error;
    // increment() sets the error anew, so one entry whose mode cannot be changed does not end the
    // walk; a failure to step on does.
    for (auto entry = fs::recursive_directory_iterator(directory, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        // permissions() follows links and would change the target, which may lie outside this
        // directory.
        if (entry->is_symlink(error))
            continue;
        const bool isFolder = entry->is_directory(error);
        // A folder gets its mode before increment() goes down into it, so its owner can enter it
        // by then.
        fs::permissions(entry->path(), isFolder ? PrivateDirectory : fs::perms::owner_read | fs::perms::owner_write,
                        error);
    }
}

bool failWith(int errorNumber)
{
    lastFailure = isDiskFull(errorNumber) ? WriteFailure::DiskFull : WriteFailure::Other;
    return false;
}

bool writeAll(int file, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        // A signal came before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        // Zero bytes written counts as a failure too, or the loop might never end.
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// So that the rename is on the disk too.
void syncDirectoryOf(const std::string& path)
{
    // A bare file name has no parent path, and "." stands in for it. Failures are not reported, as
    // the rename has already happened.
    const std::string directory = fs::path(path).parent_path().string();
    const int folder = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

const std::string& installDir()
{
    // /opt/game/bin/run gives /opt/game/.
    static const auto* const directory = new std::string(withSlash(ownBinary().parent_path().parent_path().string()));
    return *directory;
}

const std::string& resourceDir()
{
    return resourceDirectory();
}

void setResourceDir(std::string_view directory)
{
    resourceDirectory() = withSlash(directory);
}

std::string resourcePath(std::string_view name)
{
    return resourceDir() + std::string(name);
}

const std::string& writableDir()
{
    return writableDirectory();
}

void setWritableDir(std::string_view directory)
{
    writableDirectory() = withSlash(directory);
    if (makePrivateDirectory(writableDirectory()))
        makePrivate(writableDirectory());
}

bool makePrivateDirectory(const std::string& path)
{
    std::error_code error;
    // A failure to create needs no check of its own: permissions() then fails on the absent folder
    // and sets the error again.
    fs::create_directories(path, error);
    fs::permissions(path, PrivateDirectory, error);
    return !error && fs::is_directory(path, error);
}

std::string writablePath(std::string_view name)
{
    return writableDirectory() + std::string(name);
}

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> read(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    // Fails when the file has become shorter since its size was taken, so no partial text is
    // returned. An empty file gives an empty text, not nullopt.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

bool write(const std::string& path, std::string_view content)
{
    // The draft lies beside the target, so the rename stays within one file system and replaces
    // the file in one step.
    const std::string draft = path + ".new";
    const std::string name = fs::path(path).filename().string();
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, PrivateFile);
    if (file < 0)
        return failWith(errno);

    int failure = 0;
    // Keeps the first failure only, as later calls may change errno. That first cause decides
    // between DiskFull and Other.
    const auto check = [&failure](bool succeeded) {
        if (!succeeded && failure == 0)
            failure = errno != 0 ? errno : EIO;
        return succeeded;
    };
    // A draft that an earlier version left behind keeps its mode through O_CREAT.
    if (check(::fchmod(file, PrivateFile) == 0))
        check(writeAll(file, content.substr(0, content.size() / 2)));
    // Half the content is in the draft here: 2 bytes of 5, with the other 3 to follow.
    KillPoints::reach("draft:" + name);
    // The sync comes before the rename; otherwise the new name could reach the disk ahead of the
    // content.
    if (failure == 0 && check(writeAll(file, content.substr(content.size() / 2))))
        check(::fsync(file) == 0);
    // Closes after a failure too, so the descriptor is not leaked, and an error that shows up only
    // now still stops the rename.
    check(::close(file) == 0);
    KillPoints::reach("rename:" + name);
    if (failure == 0 && check(::rename(draft.c_str(), path.c_str()) == 0)) {
        syncDirectoryOf(path);
        lastFailure = WriteFailure::None;
        return true;
    }
    ::unlink(draft.c_str());
    // The cause was saved before unlink(), which may set errno itself.
    return failWith(failure);
}

WriteFailure lastWriteFailure()
{
    return lastFailure;
}

std::uint64_t freeBytes(const std::string& path)
{
    std::error_code error;
    const auto space = fs::space(path, error);
    return error ? UINT64_MAX : space.available;
}

bool isDiskFull(int errorNumber)
{
    return errorNumber == ENOSPC || errorNumber == EDQUOT;
}

} // namespace qen::Files
