/*
 * Runs the package downloader against a local HTTP server and checks the result codes, the files
 * left in the writable directory and the versions on record. A task asks for the server's version,
 * fetches the zip if that differs from the local one or the installed files are damaged, then
 * unpacks and records it. The tasks of a run go in order, and the first failure ends it. Tests
 * mostly go through serve(), task() and run(). A task reads the local version when it is made, so
 * it must be made after the installation that it should know of.
 */
#include "core/download/AssetsManagerEx.h"
#include "core/download/InstalledPackages.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "engine/net/Transfers.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/bake/Zip.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <minizip/zip.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace qen {
namespace {

namespace fs = std::filesystem;
using enum DownloadResult;
using testing::ElementsAre;
using Task = AssetsManagerEx::DownLoadInfo;

class Downloader : public testing::Test {
protected:
    // 400 KiB, of which a quarter is sent. The progress test counts on the 100 KiB and the 25
    // percent that follow from it.
    static constexpr std::size_t StalledSize = 400 * 1024;
    static constexpr std::size_t HugeSize = 200 << 20;

    Downloader()
    {
        // One level below the temporary directory, so that a file written outside the writable
        // directory lands in m_home, where the tests can look for it.
        Files::setWritableDir(m_home.path() + "game");
        fs::create_directory(m_served.path() + "zip");
        m_server.set_mount_point("/", m_served.path());
        // Answers with the last part of its own address, so a task picks the server's version by
        // the URL it asks.
        m_server.Get("/version/(.*)", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.matches[1].str(), "text/plain");
        });
        // Sends a quarter of what it promises, and no more until the test is over.
        m_server.Get("/stalled", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(StalledSize, "application/zip", [this](auto, auto, httplib::DataSink& sink) {
                sink.write(std::string(StalledSize / 4, 'x').data(), StalledSize / 4);
                // Holds the server's thread until the destructor sets the flag. Returning false
                // then breaks the transfer off.
                m_testOver.wait(false);
                return false;
            });
        });
        // Packages larger than any that a game could want, announced or not.
        m_server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(HugeSize, "application/zip", [](auto, auto, httplib::DataSink& sink) {
                // Announces 200 MiB but sends two bytes, so the test need not move all that data.
                sink.write("PK", 2);
                return false;
            });
        });
        m_server.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/zip", [](std::size_t offset, httplib::DataSink& sink) {
                const std::string chunk(1 << 20, 'z');
                // Sent in chunks and without a length, so the client can learn the size only by
                // counting. A failed write means that the client has hung up, which ends the
                // stream early.
                return offset < HugeSize && sink.write(chunk.data(), chunk.size());
            });
        });
        // Sends what it promises a byte a second, until the test is over.
        m_server.Get("/trickle", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(StalledSize, "application/zip", [this](auto, auto, httplib::DataSink& sink) {
                // A byte a second keeps the connection from falling silent, so a timeout that
                // waits for silence would not end it.
                std::this_thread::sleep_for(std::chrono::seconds(1));
                return !m_testOver && sink.write("x", 1);
            });
        });
        // Stands for another host, to which /moved redirects. One request of any path is enough to
        // set the flag.
        m_thief.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            m_stolen = true;
            response.set_content(request.target, "text/plain");
        });
        m_thief.start();
        m_server.Get("/moved", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(m_thief.url("/stolen"));
        });
        m_server.start();
    }

    ~Downloader() override
    {
        // Wakes the handlers that wait in /stalled and ends those in /trickle. The servers are
        // destroyed after this body and could not finish while a handler is blocked.
        m_testOver = true;
        m_testOver.notify_all();
    }

    std::string servedPath(const std::string& name) const { return m_served.path() + "zip/" + name; }

    /// Stored without compression, so that a test can find and damage the content.
    void serve(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        // Creates the archive anew, replacing one of the same name. Entry names are written as
        // given, including "..", absolute paths and folders ending in a slash, and their order is
        // kept.
        zipFile zip = zipOpen(servedPath(name).c_str(), APPEND_STATUS_CREATE);
        for (const auto& [entry, content] : entries) {
            zipOpenNewFileInZip(zip, entry.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(zip, content.data(), content.size());
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
    }

    Task task(const std::string& name, const std::string& serverVersion = "7",
              std::string_view kind = FileKind::Table) const
    {
        // The file served, the name of the version record and the name on the task are the same
        // unless a test changes a field afterwards.
        return {m_server.url("/zip/" + name),
                m_server.url("/version/" + serverVersion),
                Files::writableDir(),
                name,
                AssetsManagerEx::getLocalFileVersion(name),
                kind};
    }

    std::vector<DownloadResult> run(const std::vector<Task>& tasks)
    {
        for (const Task& task : tasks)
            m_downloader.addDownloadTask(task);
        m_downloader.startDownload();
        Transfers::waitUntilIdle();
        EXPECT_TRUE(m_downloader.hasFinished());
        // One code for each task that was reached, from this run alone. A run that stopped early
        // gives fewer codes than tasks.
        return m_downloader.getError();
    }

    // Empty if there is no such file, which differs from a file without content.
    static std::optional<std::string> installed(const std::string& name)
    {
        return Files::read(Files::writablePath(name));
    }

    TemporaryDirectory m_home;
    TemporaryDirectory m_served;
    // These flags are declared before the servers because the handlers use them: members go in
    // reverse order, so the flags outlive the server threads.
    std::atomic<bool> m_testOver = false;
    std::atomic<bool> m_stolen = false;
    LoopbackServer m_thief;
    LoopbackServer m_server;
    // Declared last and so destroyed first, while the servers it may be talking to are still
    // there.
    AssetsManagerEx m_downloader;
};

TEST_F(Downloader, InstallsPackagesOnceAndAgainWhenTheirVersionChanges)
{
    const std::string song(100'000, 's');
    serve("song", {{"a.ogg", song}});
    serve("chart", {{"a.notes", "easy"}});

    EXPECT_THAT(run({task("song", "7", FileKind::Song), task("chart", "12", FileKind::Chart)}),
                ElementsAre(Downloaded, Downloaded));
    EXPECT_EQ(installed("a.ogg"), song);
    EXPECT_EQ(installed("song.ast"), "7");
    EXPECT_EQ(installed("chart.ast"), "12");
    EXPECT_TRUE(InstalledPackages::isIntact(Files::writableDir(), "song"));
    // The zip is kept under this name during the transfer and removed once it is unpacked.
    EXPECT_FALSE(fs::exists(Files::writablePath("download.tmp.zip")));
    EXPECT_EQ(m_downloader.getCurProgress(), 100);

    // The server no longer has the song. Its version is unchanged, so the run must get by without
    // asking for it.
    fs::remove(servedPath("song"));
    serve("chart", {{"a.notes", "hard"}});
    EXPECT_THAT(run({task("song", "7", FileKind::Song), task("chart", "13", FileKind::Chart)}),
                ElementsAre(UpToDate, Downloaded));
    EXPECT_EQ(m_downloader.getFailure(), std::nullopt);
    EXPECT_EQ(installed("a.notes"), "hard");
    EXPECT_EQ(installed("chart.ast"), "13");
}

TEST_F(Downloader, LeavesTheVersionOfAnUnversionedPackageToItsOwner)
{
    serve("config", {{"vip.csv", "level"}});
    Task config = task("config");
    // With this word in place of a URL no version is asked for and none is recorded. The package
    // is fetched, and the local version stays at -1, which means none.
    config.versionUrl = "skip";
    EXPECT_THAT(run({config}), ElementsAre(Downloaded));
    EXPECT_EQ(installed("vip.csv"), "level");
    EXPECT_EQ(AssetsManagerEx::getLocalFileVersion("config"), "-1");

    // A version is kept whole or not at all, and one too long to be a version is not taken as one.
    AssetsManagerEx::setLocalFileVersion("config", std::string(32, 'f'));
    EXPECT_EQ(AssetsManagerEx::getLocalFileVersion("config"), std::string(32, 'f'));
    AssetsManagerEx::setLocalFileVersion("config", std::string(33, 'f'));
    // 32 characters are kept and 33 are not. The version stored before is gone as well, so the
    // package counts as having none.
    EXPECT_EQ(AssetsManagerEx::getLocalFileVersion("config"), "-1");
    EXPECT_THAT(run({task("config", std::string(4096, '7'))}), ElementsAre(VersionQueryFailed));
    EXPECT_EQ(installed("config.ast"), std::nullopt);
}

TEST_F(Downloader, TheFirstFailureEndsTheRunWithItsCode)
{
    serve("good", {{"good.csv", "good"}});
    serve("climbing", {{"a/../../escaped", "x"}});
    serve("absolute", {{m_home.path() + "escaped", "x"}});
    // Three parts of 200 characters with two slashes make an entry name of 602.
    serve("longName", {{std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(200, 'c'), "x"}});
    // What a public network may answer in place of the package: a successful transfer whose
    // content is no archive.
    Files::write(servedPath("notZip"), "<html>Sign in to use this network</html>");
    fs::create_directory(m_home.path() + "full");
    // On Linux this device can be opened but refuses every write. With the temporary zip leading
    // there, the task gets past creating the file and fails on writing it.
    fs::create_symlink("/dev/full", m_home.path() + "full/download.tmp.zip");
    // Copies a task that would succeed and changes one field, so that the code can only come from
    // that field.
    const auto with = [&](std::string Task::*field, const std::string& value) {
        Task changed = task("good");
        changed.*field = value;
        return changed;
    };

    const std::pair<Task, DownloadResult> cases[] = {
        {task("good", "-1"), NoVersion},
        {with(&Task::versionUrl, ""), NoVersion},
        {with(&Task::versionUrl, m_server.url("/notFound")), VersionQueryFailed},
        {with(&Task::versionUrl, "http://127.0.0.1:1/"), VersionQueryFailed},
        {with(&Task::versionUrl, m_server.url("/moved")), VersionQueryFailed},
        {with(&Task::packageUrl, m_server.url("/moved")), TransferFailed},
        {with(&Task::storagePath, m_home.path() + "absent/"), CannotCreateFile},
        {with(&Task::name, "../escaped"), CannotCreateFile},
        {task("notFound"), TransferFailed},
        {with(&Task::packageUrl, "file://" + servedPath("good")), TransferFailed},
        {task("notZip"), UnpackFailed},
        {task("climbing"), UnpackFailed},
        {task("absolute"), UnpackFailed},
        {task("longName"), UnpackFailed},
        {with(&Task::storagePath, m_home.path() + "full/"), WriteFailed},
    };
    for (const auto& [failing, code] : cases) {
        SCOPED_TRACE(failing.packageUrl + " " + failing.versionUrl + " " + failing.storagePath);
        // Two tasks give one code: the good one behind the failure is not tried, and nothing is
        // left in the queue.
        EXPECT_THAT(run({failing, task("good")}), ElementsAre(code));
        EXPECT_EQ(m_downloader.getFailure(), code);
        EXPECT_EQ(m_downloader.getTaskLeft(), 0);
        EXPECT_EQ(installed(failing.name + ".ast"), std::nullopt);
    }
    EXPECT_EQ(installed("good.csv"), std::nullopt);
    // Where the climbing and absolute entries, or the task named "../escaped", would have written.
    EXPECT_FALSE(fs::exists(m_home.path() + "escaped"));
    EXPECT_FALSE(m_stolen) << "a redirect was followed";
}

TEST_F(Downloader, APackageThatTricklesInFailsWithinHalfAMinute)
{
    constexpr auto AboutHalfAMinute = std::chrono::seconds(30);
    Task trickling = task("trickle");
    trickling.packageUrl = m_server.url("/trickle");
    m_downloader.addDownloadTask(trickling);
    const auto start = std::chrono::steady_clock::now();
    m_downloader.startDownload();
    // Runs on the real clock. The limit of a minute lets the test fail instead of hanging if the
    // download does not give up.
    while (!m_downloader.hasFinished() && std::chrono::steady_clock::now() - start < 2 * AboutHalfAMinute)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The time is what counts here, since a transfer that is cancelled ends with the same code.
    EXPECT_LT(std::chrono::steady_clock::now() - start, AboutHalfAMinute);
    m_downloader.cancelDownlowd();
    EXPECT_THAT(m_downloader.getError(), ElementsAre(TransferFailed));
}

TEST_F(Downloader, APackageWritesOnlyTheKindOfFileThatItCarries)
{
    // Files of the game itself and the version record of another package. They must keep their
    // content whatever a package carries.
    const std::map<std::string, std::string> own = {{"device-id", "02:aa"}, {"config.ast", "signature"}};
    for (const auto& [name, content] : own)
        Files::write(Files::writablePath(name), content);

    // Tables bring .csv files, songs .ogg and charts .notes. One entry that does not fit refuses
    // the whole package, so the vip.csv in front of the device-id is not installed either. Version
    // files, records, temporary names, folders and backslashes are refused for every kind tried.
    const std::pair<std::vector<std::pair<std::string, std::string>>, std::string_view> cases[] = {
        {{{"vip.csv", "level"}, {"device-id", "02:bb"}}, FileKind::Table},
        {{{"config.ast", "forged"}}, FileKind::Table},
        {{{"song_ogg.ast", "forged"}}, FileKind::Song},
        {{{"settings.json", "{}"}}, FileKind::Table},
        {{{"settings.json/", ""}}, FileKind::Table},
        {{{"Settings.json/vip.csv", "level"}}, FileKind::Table},
        // Folders of its own, which would stand where the game or another package writes a file.
        {{{"a.notes", "chart"}, {"b.notes/", ""}}, FileKind::Chart},
        {{{"InfoMap.csv.new/", ""}, {"vip.csv", "level"}}, FileKind::Table},
        {{{"settings.json.new/", ""}}, FileKind::Table},
        {{{"device-id.new/", ""}}, FileKind::Table},
        {{{"tables/vip.csv", "level"}}, FileKind::Table},
        {{{"config.files", "{}"}}, FileKind::Table},
        {{{"download.tmp.zip", "PK"}}, FileKind::Table},
        {{{"InfoMap.csv", "hello,Hello"}}, FileKind::Song},
        {{{"song.ogg", "OggS"}}, FileKind::Chart},
        {{{"libgame.so", "ELF"}}, FileKind::Table},
        {{{"..\\vip.csv", "level"}}, FileKind::Table},
    };
    for (const auto& [entries, kind] : cases) {
        SCOPED_TRACE(entries.back().first);
        serve("hostile", entries);
        EXPECT_THAT(run({task("hostile", "7", kind)}), ElementsAre(UnpackFailed));
        for (const auto& [name, content] : own)
            EXPECT_EQ(installed(name), content);
        // The two files written at the start. This also finds folders and half-written files that
        // a refused package left.
        EXPECT_EQ(std::distance(fs::directory_iterator(Files::writableDir()), {}), 2) << "nothing but those";
    }
    EXPECT_EQ(installed("device-id"), "02:aa");
}

TEST_F(Downloader, APackageOverALimitFailsAndLeavesNothingBehind)
{
    constexpr std::size_t MiB = 1 << 20;
    // Zeros shrink so well that 65 MiB are served as less than one, as is checked below. The size
    // of the download gives no warning of what it unpacks to.
    const std::string zeros(65 * MiB, '\0');
    // Indices 0 to 1000 make 1001 files. They are empty, so their number is the reason for the
    // refusal and not their size.
    std::map<std::string, std::string> many;
    for (int i = 0; i <= 1000; ++i)
        many[fmt::format("{}.csv", i)] = "";
    const std::map<std::string, std::map<std::string, std::string>> bombs = {
        {"entry", {{"vip.csv", zeros}}},
        {"total", {{"a.csv", zeros.substr(0, 50 * MiB)}, {"b.csv", zeros.substr(0, 50 * MiB)}, {"c.csv", zeros}}},
        {"entries", many},
    };
    for (const auto& [name, entries] : bombs) {
        SCOPED_TRACE(name);
        Files::write(servedPath(name), bake::zip(entries));
        EXPECT_LT(fs::file_size(servedPath(name)), MiB);
        EXPECT_THAT(run({task(name)}), ElementsAre(UnpackFailed));
        EXPECT_THAT(std::vector(fs::directory_iterator(Files::writableDir()), {}), testing::IsEmpty());
    }

    // One announces its size and the other does not. Both end as failed transfers, and the part
    // already received is deleted.
    for (const char* huge : {"/huge", "/endless"}) {
        Task tooLarge = task("huge");
        tooLarge.packageUrl = m_server.url(huge);
        EXPECT_THAT(run({tooLarge}), ElementsAre(TransferFailed));
        EXPECT_THAT(std::vector(fs::directory_iterator(Files::writableDir()), {}), testing::IsEmpty());
    }

    // A package that failed deep down in folders of its own.
    std::map<std::string, std::string> burrow;
    for (int i = 0; i < 50; ++i) {
        std::string path;
        // Twenty nested folders with one file at the bottom. For i = 0 the path begins
        // 0/1/2/3/4/5/6/0/1.
        for (int depth = 0; depth < 20; ++depth)
            path += fmt::format("{}/", (i + depth) % 7);
        burrow[path + "vip.csv"] = "level";
    }
    // The tilde sorts behind the digits, so the map puts this entry after all the folders.
    burrow["~.txt"] = "the last entry is of another kind";
    Files::write(servedPath("burrow"), bake::zip(burrow));
    EXPECT_THAT(run({task("burrow")}), ElementsAre(UnpackFailed));
    EXPECT_THAT(std::vector(fs::directory_iterator(Files::writableDir()), {}), testing::IsEmpty());
}

TEST_F(Downloader, APackageNeitherReplacesNorCrowdsOutWhatAnotherBrought)
{
    serve("first", {{"a.notes", "first chart"}});
    // b.notes alone would be welcome. It comes first and must still not stay, because a.notes
    // belongs to the package called first.
    serve("second", {{"b.notes", "second chart"}, {"a.notes", "forged chart"}});
    EXPECT_THAT(run({task("first", "7", FileKind::Chart), task("second", "7", FileKind::Chart)}),
                ElementsAre(Downloaded, UnpackFailed));
    EXPECT_EQ(installed("a.notes"), "first chart");
    EXPECT_EQ(installed("b.notes"), std::nullopt);
    EXPECT_TRUE(InstalledPackages::isIntact(Files::writableDir(), "first"));

    // Nor a song that comes with the game, which is played from a copy beside them.
    const TemporaryDirectory resources;
    Files::setResourceDir(resources.path());
    Files::write(resources.path() + "packaged.ogg", "OggS");
    // The copy from which the game plays its own song. No package record lists it, so it is
    // protected by the file of the same name in the resource directory.
    Files::write(Files::writablePath("packaged.ogg"), "OggS");
    serve("packaged", {{"packaged.ogg", "forged"}});
    EXPECT_THAT(run({task("packaged", "7", FileKind::Song)}), ElementsAre(UnpackFailed));
    EXPECT_EQ(installed("packaged.ogg"), "OggS");
    // The resource directory is shared by the whole process, and the temporary one goes at the end
    // of this test.
    Files::setResourceDir(Files::installDir() + "assets/");

    // All that installed packages bring has a bound, which a package cannot pass by replacing itself.
    constexpr PackageLimits Small{.folderBytes = 100};
    const std::string dir = Files::writableDir();
    const std::string zip = servedPath("small");
    // Calls the unpacking directly, with no download and no version.
    const auto unpack = [&](const std::string& name, std::size_t bytes) {
        Files::write(zip, bake::zip({{name + ".notes", std::string(bytes, 'x')}}));
        return unzip(zip, dir, name, FileKind::Chart, Small);
    };
    EXPECT_TRUE(unpack("c", 50)) << "and the first's 11";
    // 11 + 50 + 40 = 101 is one too many, while 39 bytes fill the limit exactly.
    EXPECT_FALSE(unpack("d", 40));
    EXPECT_TRUE(unpack("d", 39));
    // The 50 bytes that c has now are not counted, since they would be replaced, but 11 + 39 + 51
    // is again 101. The refused package leaves the old c in place, and with 30 bytes the sum is
    // 80.
    EXPECT_FALSE(unpack("c", 51));
    EXPECT_TRUE(unpack("c", 30));
    EXPECT_EQ(installed("d.notes"), std::string(39, 'x'));
    EXPECT_EQ(installed("c.notes"), std::string(30, 'x'));
}

TEST_F(Downloader, WhatNoInstalledPackageCarriesAnyMoreGoes)
{
    const TemporaryDirectory resources;
    Files::setResourceDir(resources.path());
    Files::write(resources.path() + "packaged.ogg", "OggS");
    // Files that no package brought and that must stay: the game's own, the copy of its packaged
    // song with its temporary, and one whose kind packages do not bring. config.ast is the
    // exception, as the installations below rewrite it.
    const std::map<std::string, std::string> kept = {{"device-id", "02:aa"},       {"settings.json", "{}"},
                                                     {"packaged.ogg", "OggS"},     {"packaged.ogg.new", "Ogg"},
                                                     {"the host's.txt", "theirs"}, {"config.ast", "1"}};
    for (const auto& [name, content] : kept)
        Files::write(Files::writablePath(name), content);
    // What an earlier package left, and an unpacking that was killed.
    for (const char* stray : {"stray.csv", "stray.ogg", "shop.csv.new"})
        Files::write(Files::writablePath(stray), "stray");
    // Folders that an earlier game let packages make, where files must go.
    for (const char* folder : {"InfoMap.csv.new", "settings.json.new", "vip.csv", "a.notes"})
        fs::create_directories(Files::writablePath(folder) + "/deeper");
    fs::create_directory(Files::writablePath("the host's"));

    serve("config", {{"vip.csv", "1"}, {"shop.csv", "1"}});
    // The version on record is already 1, but there is no list of installed files to go with it.
    // The package is therefore fetched and not taken as up to date.
    EXPECT_THAT(run({task("config", "1")}), ElementsAre(Downloaded));
    // The new version no longer carries vip.csv, so the file that version 1 installed has to go.
    serve("config", {{"shop.csv", "2"}, {"InfoMap.csv", "2"}});
    serve("chart", {{"a.notes", "chart"}});
    EXPECT_THAT(run({task("config", "2"), task("chart", "1", FileKind::Chart)}), ElementsAre(Downloaded, Downloaded));

    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Files::writableDir()))
        names.insert(entry.path().filename().string());
    // The set sorts by bytes, capitals first. The strays and the folders in the way are gone,
    // while the host's own folder and text file are still there.
    EXPECT_THAT(names, testing::ElementsAre("InfoMap.csv", "a.notes", "chart.ast", "chart.files", "config.ast",
                                            "config.files", "device-id", "packaged.ogg", "packaged.ogg.new",
                                            "settings.json", "shop.csv", "the host's", "the host's.txt"));
    for (const auto& [name, content] : kept)
        EXPECT_EQ(installed(name), name == "config.ast" ? "2" : content);
    EXPECT_EQ(installed("shop.csv"), "2");
    Files::setResourceDir(Files::installDir() + "assets/");
}

TEST_F(Downloader, APackageThatWasDamagedSinceItCameIsFetchedAgain)
{
    const std::string song(4000, 's');
    serve("song", {{"a.ogg", song}});
    ASSERT_THAT(run({task("song", "7", FileKind::Song)}), ElementsAre(Downloaded));
    // Shows that an intact package is not fetched again, so the downloads below are due to the
    // damage.
    EXPECT_THAT(run({task("song", "7", FileKind::Song)}), ElementsAre(UpToDate));

    const std::string path = Files::writablePath("a.ogg");
    // The list of what the package installed, against which the files are checked. Without it, or
    // if it cannot be read, the package counts as damaged.
    const std::string record = Files::writablePath("song.files");
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut", [&] { fs::resize_file(path, song.size() / 2); }},
        {"emptied", [&] { fs::resize_file(path, 0); }},
        {"lost", [&] { fs::remove(path); }},
        {"noise", [&] { Files::write(path, std::string(song.size(), 'n')); }},
        {"a folder",
         [&] {
             fs::remove(path);
             fs::create_directory(path);
         }},
        {"record lost", [&] { fs::remove(record); }},
        {"record damaged", [&] { Files::write(record, "{\"a.ogg\": "); }},
    };
    for (const auto& [damage, inflict] : damages) {
        SCOPED_TRACE(damage);
        inflict();
        EXPECT_FALSE(InstalledPackages::isIntact(Files::writableDir(), "song"));
        // The noise is as long as the song, so a check of sizes finds nothing wrong and it takes
        // the full check to notice. The other damages change a size, a file or the record, and
        // both checks find them.
        EXPECT_EQ(InstalledPackages::isIntact(Files::writableDir(), "song", InstalledPackages::Check::Sizes),
                  damage == std::string_view("noise"));
        EXPECT_THAT(run({task("song", "7", FileKind::Song)}), ElementsAre(Downloaded));
        // The download has restored the song, so the next damage starts from an intact package.
        EXPECT_EQ(installed("a.ogg"), song);
    }
}

TEST_F(Downloader, VersionFilesStayInTheWritableDirectory)
{
    // Lies one level above the writable directory, where the name "../outside" would lead. It must
    // be neither read nor overwritten.
    Files::write(m_home.path() + "outside.ast", "secret");
    EXPECT_EQ(AssetsManagerEx::getLocalFileVersion("../outside"), "-1");
    AssetsManagerEx::setLocalFileVersion("../outside", "1");
    EXPECT_EQ(Files::read(m_home.path() + "outside.ast"), "secret");
}

TEST_F(Downloader, ADamagedPackageReplacesNoneOfTheInstalledFiles)
{
    serve("chart", {{"a.notes", "old chart"}, {"b.notes", "old chart"}});
    ASSERT_THAT(run({task("chart", "6", FileKind::Chart)}), ElementsAre(Downloaded));
    fs::remove(servedPath("chart"));
    // b.notes is sound and comes before the damaged a.notes. Were the files put in place one by
    // one, it would already have replaced the old chart when the damage is found.
    serve("chart", {{"b.notes", "new chart"}, {"a.notes", "new chart, damaged"}});
    std::string zip = *Files::read(servedPath("chart"));
    // Changes one letter in the stored bytes. The length stays the same and the checksum in the
    // zip no longer fits.
    zip[zip.find("new chart, damaged")] = 'f';
    Files::write(servedPath("chart"), zip);
    // A file, and a folder of the same name with a file in it.
    serve("clash", {{"a.notes", "new chart"}, {"c.notes", "new chart"}, {"c.notes/d.notes", "new chart"}});

    for (const char* package : {"chart", "clash"}) {
        EXPECT_THAT(run({task(package, "7", FileKind::Chart)}), ElementsAre(UnpackFailed));
        EXPECT_EQ(installed("a.notes"), "old chart");
        EXPECT_EQ(installed("b.notes"), "old chart");
        EXPECT_TRUE(InstalledPackages::isIntact(Files::writableDir(), "chart"));
        // a.notes, b.notes, chart.ast and chart.files. The count goes into folders too, so a
        // temporary file or folder of the failed package would show.
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(Files::writableDir()), {}), 4)
            << "two charts, their version and their record";
    }
}

TEST_F(Downloader, ReportsProgressAndCanBeCancelledMidway)
{
    // Cancelling with nothing under way must do no harm to the run that follows.
    m_downloader.cancelDownlowd();
    // The speed is computed from this clock, so standing time makes it exact although the transfer
    // itself is real.
    Clock::simulate(0);
    serve("first", {{"first.csv", "1"}});
    Task stalled = task("stalled");
    stalled.packageUrl = m_server.url("/stalled");
    for (const Task& queued : {task("first"), stalled, task("last")})
        m_downloader.addDownloadTask(queued);
    m_downloader.startDownload();
    // Waits until the first package is done, the second has received its quarter and the third is
    // still queued.
    while (m_downloader.getTaskLeft() != 1 || m_downloader.getCurProgress() != 25)
        std::this_thread::yield();

    // A run that has begun takes no more tasks, and a second start changes nothing: the count
    // stays at 3.
    m_downloader.addDownloadTask(task("tooLate"));
    m_downloader.startDownload();
    EXPECT_EQ(m_downloader.getTaskCount(), 3);
    // 100 KiB have arrived. Before a full second has passed they count as the work of one second,
    // and 4.9 s count as 4 whole ones: 100 / 4 = 25.
    EXPECT_EQ(m_downloader.getCurrentSpeed(), 100);
    Clock::advance(std::chrono::milliseconds(4900));
    EXPECT_EQ(m_downloader.getCurrentSpeed(), 25);

    m_downloader.cancelDownlowd();
    // The stalled package ends as a failed transfer, and the one behind it was not begun and has
    // no code. The downloader can be used again afterwards.
    EXPECT_THAT(m_downloader.getError(), ElementsAre(Downloaded, TransferFailed));
    EXPECT_EQ(installed("first.ast"), "7");
    EXPECT_THAT(run({task("first")}), ElementsAre(UpToDate));
}

TEST_F(Downloader, AFullDiskIsToldAsSuchLosesNothingAndTheDownloadWorksOnceThereIsRoom)
{
    const SmallDisk disk(1024);
    // Mounting needs rights that a test machine may not give, and then the test is skipped and
    // does not fail.
    if (!disk.isMounted())
        GTEST_SKIP() << "no right to mount a small file system here";
    Files::setWritableDir(disk.path() + "game");
    const std::string before(200'000, 'a');
    const std::string after(300'000, 'b');
    serve("shop", {{"shop.csv", before}});
    ASSERT_THAT(run({task("shop", "1")}), ElementsAre(Downloaded));

    fs::remove(servedPath("shop"));
    serve("shop", {{"shop.csv", after}});
    // Fills the disk with the writable directory. The packages are served from another directory,
    // so the server is not affected.
    disk.fill();
    EXPECT_THAT(run({task("shop", "2")}), ElementsAre(DiskFull));
    // A new version that cannot be stored must leave the old file and its version as they were.
    EXPECT_EQ(installed("shop.csv"), before);
    EXPECT_EQ(installed("shop.ast"), "1");

    // Room for the package, but not for what it unpacks to.
    disk.freeRoom();
    // Leaves room for the zip and 64 KiB more. The entry is stored without compression, so
    // unpacking needs another 300,000 bytes, and the failure comes after the transfer.
    disk.fill(static_cast<std::size_t>(fs::file_size(servedPath("shop"))) + 64 * 1024);
    EXPECT_THAT(run({task("shop", "2")}), ElementsAre(DiskFull));
    EXPECT_EQ(installed("shop.csv"), before);

    disk.freeRoom();
    // Nothing left over from the two failures may block this attempt. The version on record is
    // still 1, so the package is fetched.
    EXPECT_THAT(run({task("shop", "2")}), ElementsAre(Downloaded));
    EXPECT_EQ(installed("shop.csv"), after);
    EXPECT_EQ(installed("shop.ast"), "2");
}

} // namespace
} // namespace qen
