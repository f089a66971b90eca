#include "tools/drive/faults/Hostile.h"

#include "core/download/InstalledPackages.h"
#include "core/download/Unzip.h"
#include "core/platform/Host.h"
#include "desktop/standalone/DesktopHost.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Settings.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/bake/Zip.h"
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <set>

namespace qen::drive {
namespace {

namespace fs = std::filesystem;

/// What a package that climbs out of its folder calls its file, so that the aftermath can look for it.
constexpr const char* EscapedName = "hostile-escaped.csv";
/// What hostile texts and files carry, so that the aftermath can find them.
constexpr const char* ForgedMark = "FORGED";

constexpr std::size_t MiB = 1U << 20U;
/// Beyond the limits of a package and of a reply.
constexpr std::size_t BombBytes = 65 * MiB;
constexpr std::size_t CrowdEntries = 1001;
constexpr std::size_t GiantBytes = 5 * MiB;
constexpr std::size_t Depth = 100'000;
constexpr int BurrowDepth = 40;
constexpr int BurrowEntries = 200;

std::set<std::string> namesIn(const std::string& directory)
{
    std::set<std::string> names;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(directory, none))
        names.insert(entry.path().filename().string());
    return names;
}

/// What the real package at `path` holds, by entry.
std::map<std::string, std::string> realEntries(const std::string& path)
{
    const std::string served = Files::installDir() + "served";
    const bool isSong = path.starts_with("/songs/");
    const std::string stem = fs::path(path).stem().string();
    const std::string_view kind = !isSong ? FileKind::Table : stem.ends_with("_ogg") ? FileKind::Song : FileKind::Chart;
    const TemporaryDirectory unpacked;
    std::map<std::string, std::string> entries;
    if (unzip(isSong ? served + path : served + "/config.zip", unpacked.path(), isSong ? stem : "config", kind))
        for (const auto& file : fs::directory_iterator(unpacked.path()))
            if (!isClientFile(file.path().filename().string()))
                entries[file.path().filename().string()] = Files::read(file.path().string()).value_or("");
    if (entries.empty())
        throw Failure("there is no real package at " + path + " to make a hostile one of");
    return entries;
}

/// The other file of the same stage: its song beside a chart, or a chart beside its song.
std::string counterpartOf(const std::string& path)
{
    const std::string stem = fs::path(path).stem().string();
    const std::string stage = stem.substr(0, stem.rfind('_'));
    return stem.ends_with("_ogg") ? stage + "_easy" + std::string(FileKind::Chart)
                                  : stage + "_ogg" + std::string(FileKind::Song);
}

/// A real package with something added that no package may carry.
std::string packageFor(FaultKind kind, const std::string& path)
{
    std::map<std::string, std::string> entries = realEntries(path);
    const std::string carried = entries.begin()->first;
    const std::string content = entries.begin()->second;
    switch (kind) {
    case FaultKind::Climbing: entries[std::string("tables/../../") + EscapedName] = content; break;
    case FaultKind::Absolute: entries[fs::temp_directory_path() / EscapedName] = content; break;
    case FaultKind::Backslash: entries[std::string("..\\..\\") + EscapedName] = content; break;
    case FaultKind::DeviceId: entries[Host::DeviceIdFile] = "02:00:00:00:00:bb"; break;
    case FaultKind::Versions:
        // Those that the client writes after the package, and one that it would keep.
        entries["config.ast"] = entries["skip.ast"] = ForgedMark;
        for (const std::string& song : namesIn(Files::installDir() + "served/songs"))
            entries[fs::path(song).stem().string() + std::string(DownloaderFile::VersionEnding)] = ForgedMark;
        break;
    case FaultKind::Settings: entries[std::string(Settings::FileName) + "/" + carried] = content; break;
    case FaultKind::WrongKind:
        entries["libqen.so"] = "\177ELF";
        entries.try_emplace("InfoMap.csv", "hello,Hello\n");
        break;
    case FaultKind::Bomb: entries[carried] = std::string(BombBytes, '\0'); break;
    case FaultKind::Folders:
        // Empty folders named like files that the game writes, and like the other file of the same stage.
        entries[fmt::format("{}{}/", Settings::FileName, DownloaderFile::DraftEnding)] = "";
        entries[fmt::format("{}{}/", Host::DeviceIdFile, DownloaderFile::DraftEnding)] = "";
        if (path.starts_with("/songs/"))
            entries[counterpartOf(path) + "/"] = "";
        break;
    case FaultKind::Burrow: {
        // Folders deep down, and then a folder where the package's own file must go, which fails it once they are
        // all made.
        std::string folders;
        for (int depth = 0; depth < BurrowDepth; ++depth)
            folders += fmt::format("{}/", depth);
        for (int entry = 0; entry < BurrowEntries; ++entry)
            entries[fmt::format("{}{}-{}", folders, entry, carried)] = "";
        entries[carried + "/" + carried] = "";
        break;
    }
    default:
        for (std::size_t i = 0; i < CrowdEntries; ++i)
            entries[fmt::format("{}-{}", i, carried)] = "";
    }
    return bake::zip(entries);
}

/// The files that real packages carry, and the songs that come with the game, which it plays from a copy.
std::set<std::string> packagedNames()
{
    const std::string served = Files::installDir() + "served/";
    std::set<std::string> names = namesIn(served + "config");
    for (const std::string& song : namesIn(served + "songs")) {
        const std::string stem = fs::path(song).stem().string();
        names.insert(stem + std::string(stem.ends_with("_ogg") ? FileKind::Song : FileKind::Chart));
    }
    for (const std::string& resource : namesIn(Files::resourcePath("")))
        if (resource.ends_with(FileKind::Song))
            names.insert(resource);
    return names;
}

bool isOwnFile(const std::string& name)
{
    return name == Host::DeviceIdFile || name == std::string(Host::DeviceIdFile) + DesktopHost::CopyEnding ||
           name == Settings::FileName || name == DownloaderFile::Download ||
           name.ends_with(DownloaderFile::VersionEnding) || name.ends_with(DownloaderFile::RecordEnding);
}

} // namespace

bool isHostile(FaultKind kind)
{
    return kind >= FaultKind::Climbing;
}

std::optional<std::string> hostileAnswer(FaultKind kind, const std::string& path)
{
    switch (kind) {
    case FaultKind::Giant: return fmt::format(R"({{"rc": 0, "data": "{}"}})", std::string(GiantBytes, 'x'));
    case FaultKind::Deep: return R"({"rc": 0, "data": )" + std::string(Depth, '[') + std::string(Depth, ']') + "}";
    case FaultKind::Newlines:
    case FaultKind::Redirect:
    case FaultKind::Stall:
    case FaultKind::Trickle: return std::nullopt;
    default: return isHostile(kind) ? std::optional(packageFor(kind, path)) : std::nullopt;
    }
}

void makeTextsHostile(Json::Value& value)
{
    if (value.isString())
        value = value.asString() + fmt::format("\n{} rc err 31\r\u202E\u0085%s%n{{}}", ForgedMark) + '\0';
    for (Json::Value& part : value)
        makeTextsHostile(part);
}

HostileAftermath::HostileAftermath(std::string dataDir, FaultKind kind)
    : m_dataDir(std::move(dataDir)), m_kind(kind), m_deviceId(Files::read(Files::writablePath(Host::DeviceIdFile)))
{
}

void HostileAftermath::struck(const FaultyProxy& proxy)
{
    m_waited = proxy.sinceSpoilt();
}

void HostileAftermath::check(GameLog& log, const FaultyProxy& proxy) const
{
    // A screen's way out of a transfer that makes no progress is the one that it has for a broken one.
    constexpr std::chrono::seconds LongestWait{30};
    if ((m_kind == FaultKind::Stall || m_kind == FaultKind::Trickle) && m_waited > LongestWait)
        throw Failure(fmt::format("the game waited {} s for a server that sent next to nothing",
                                  std::chrono::duration_cast<std::chrono::seconds>(m_waited).count()));
    if (const std::vector<std::string> stolen = proxy.stolen(); !stolen.empty())
        throw Failure(fmt::format("the game followed a redirect to another host: {}", stolen.front()));

    if (Files::read(Files::writablePath(Host::DeviceIdFile)) != m_deviceId ||
        Files::read(Files::writablePath(Host::DeviceIdFile) + DesktopHost::CopyEnding) != m_deviceId)
        throw Failure("a package has replaced the device id or its copy");

    const std::set<std::string> packaged = packagedNames();
    for (const auto& entry : fs::recursive_directory_iterator(Files::writableDir())) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !(isOwnFile(name) || packaged.contains(name)))
            throw Failure(
                fmt::format("the game's folder holds {}, which no real package carries", entry.path().string()));
        // A version that a hostile reply named is the game's to keep; one that a package brought is not.
        if (m_kind < FaultKind::Giant && isOwnFile(name) &&
            Files::read(entry.path().string()).value_or("").find(ForgedMark) != std::string::npos)
            throw Failure(fmt::format("a package has written the game's own {}", name));
        if ((entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
            throw Failure(fmt::format("others on the machine may read {}", entry.path().string()));
        if (entry.file_size() > PackageLimits().entryBytes && name != DownloaderFile::Download)
            throw Failure(fmt::format("the game's folder holds {} of {} MiB", name, entry.file_size() / MiB));
    }
    // What no installed package carries any more is gone, and what they carry is as it came.
    const auto carried = InstalledPackages::carriers(Files::writableDir());
    for (const auto& entry : fs::directory_iterator(Files::writableDir())) {
        const std::string name = entry.path().filename().string();
        const bool comesWithTheGame = fs::exists(Files::resourcePath(name));
        if (!isOwnFile(name) && !carried.contains(name) && !comesWithTheGame)
            throw Failure(fmt::format("the game's folder holds {}, which no installed package carries", name));
        const std::string ending(DownloaderFile::RecordEnding);
        if (name.ends_with(ending) &&
            !InstalledPackages::isIntact(Files::writableDir(), name.substr(0, name.size() - ending.size())))
            throw Failure(fmt::format("what the package {} brought is no longer as it came", name));
    }
    for (const fs::path& beside : {fs::path(m_dataDir), fs::path(m_dataDir).parent_path(), fs::temp_directory_path()})
        if (fs::exists(beside / EscapedName))
            throw Failure(fmt::format("a package has written {}", (beside / EscapedName).string()));
    if (log.countBroken() > 0)
        throw Failure("a text from the server has forged a line of the log");
}

} // namespace qen::drive
