// The sandbox's database is every hero's progress: a damaged one comes back from its copy, and a full disk stores
// nothing by halves.
#include "engine/io/Files.h"
#include "tests/server/SandboxTest.h"
#include "tests/support/SmallDisk.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace qen::server {
namespace {

namespace fs = std::filesystem;

using Damage = std::function<void(const std::string& path)>;

const Damage Emptied = [](const std::string& path) { fs::resize_file(path, 0); };
const Damage Cut = [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); };
// Keeps the file's length and changes its content, so the size alone does not give the damage
// away. The pattern is computed and not random, which makes each run the same.
const Damage Noise = [](const std::string& path) {
    std::string noise;
    for (std::size_t i = 0; i < fs::file_size(path); ++i)
        noise += static_cast<char>((i * 7919U) >> 3U);
    Files::write(path, noise);
};
// A folder stands in for a file that cannot be read, as chmod cannot show to a test that runs as root.
const Damage Unreadable = [](const std::string& path) {
    // The file has to go first, since create_directory does not replace it.
    fs::remove(path);
    fs::create_directory(path);
};

// Within this file the plain name means the fixture, so the server's own type is written
// server::Keeping.
class Keeping : public SandboxTest {
protected:
    std::string database() const { return folder + "/" + Database::FileName; }
    std::string copy() const { return database() + Database::CopyEnding; }
};

TEST_F(Keeping, ADamagedDatabaseComesBackFromItsCopy)
{
    player("Robin");
    for (const Damage& damage : {Emptied, Cut, Noise, Unreadable}) {
        // Stopped before the damage is done, so that the running server neither holds nor rewrites
        // the file.
        sandbox.stop();
        // Clears what the round before set aside, or the check for the damaged file could pass
        // without this round having kept one.
        fs::remove_all(database() + Database::DamagedEnding);
        damage(database());

        ASSERT_TRUE(sandbox.start());
        EXPECT_EQ(sandbox.keeping(), server::Keeping::Restored);
        EXPECT_TRUE(fs::exists(database() + Database::DamagedEnding));
        // A fresh client with the old name: finding its hero shows that the data came back, and
        // not just a database that opens.
        Client robin = device("Robin");
        EXPECT_TRUE(robin.enter()["hasPlayer"].asBool());
    }
    // A further start finds nothing to repair, so the restoring was lasting.
    sandbox.stop();
    ASSERT_TRUE(sandbox.start());
    EXPECT_EQ(sandbox.keeping(), server::Keeping::Sound);
}

TEST_F(Keeping, WithoutASoundCopyTheServerDoesNotStartAndTouchesNothing)
{
    player("Robin");
    sandbox.stop();
    for (const auto& [damage, damagesCopy] : {std::pair{Noise, Cut}, {Emptied, Noise}, {Cut, Emptied}}) {
        // The sound copy is kept here and written back after the round, so that each round begins
        // with a good one.
        const std::string copied = Files::read(copy()).value();
        damage(database());
        damagesCopy(copy());
        // Read after the damage. The refused start must leave even the broken bytes of both files
        // as they are.
        const auto damaged = Files::read(database());
        const auto damagedCopy = Files::read(copy());

        EXPECT_FALSE(sandbox.start());
        EXPECT_EQ(sandbox.storeFailure(), StoreFailure::Kind::Damaged);
        EXPECT_EQ(Files::read(database()), damaged);
        EXPECT_EQ(Files::read(copy()), damagedCopy);
        Files::write(copy(), copied);
    }
}

TEST_F(Keeping, TheDatabaseAndItsCopyAreThePlayersAlone)
{
    player("Robin");
    sandbox.stop();
    for (const std::string& path : {folder, database(), copy()}) {
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0);
        // 077 covers the rights of group and others, none of which may be set.
        EXPECT_EQ(status.st_mode & 077U, 0U) << path;
    }
}

// Does not build on SandboxTest, because the data folder has to lie on the small disk. Each test
// makes its own sandbox, which is gone before the fixture lets go of the disk.
class FullDisk : public testing::Test {
protected:
    static constexpr std::size_t DiskKilobytes = 4096;
    SmallDisk disk{DiskKilobytes};
};

TEST_F(FullDisk, StoresNothingBeforeThereIsRoomAndThenGoesOn)
{
    if (!disk.isMounted())
        GTEST_SKIP() << "no right to mount a small file system here";
    Sandbox sandbox({.dataDir = disk.path() + "sandbox"});
    ASSERT_TRUE(sandbox.start());
    Client robin(sandbox.port(), "Robin");
    // Enters while there is room; the hero is yet to be created, so that creating it is what meets
    // the full disk.
    ASSERT_FALSE(robin.enter()["hasPlayer"].asBool());

    disk.fill();
    constexpr int DiskFull = 151;
    // Repeated, since a failed attempt must not leave half a hero that changes the next answer.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(robin.call("player.create", "nickname=Robin&sex=1").rc(), DiskFull);
    disk.freeRoom();
    EXPECT_EQ(robin.call("player.create", "nickname=Robin&sex=1").rc(), 0);
    // Asks through a new client, so the answer does not rest on the session that created the hero.
    EXPECT_TRUE(Client(sandbox.port(), "Robin").enter()["hasPlayer"].asBool());

    // With the disk full from the start, the server says so and leaves the database alone.
    sandbox.stop();
    disk.fill();
    const auto before = Files::read(disk.path() + "sandbox/" + Database::FileName);
    EXPECT_FALSE(sandbox.start());
    EXPECT_EQ(sandbox.storeFailure(), StoreFailure::Kind::DiskFull);
    EXPECT_EQ(Files::read(disk.path() + "sandbox/" + Database::FileName), before);
    disk.freeRoom();
    EXPECT_TRUE(sandbox.start());
    EXPECT_EQ(sandbox.keeping(), server::Keeping::Sound);
}

TEST_F(FullDisk, AServerThatStartedWithTooLittleRoomForItsCopyGoesOnOnceThereIsRoom)
{
    if (!disk.isMounted())
        GTEST_SKIP() << "no right to mount a small file system here";
    Sandbox sandbox({.dataDir = disk.path() + "sandbox"});
    ASSERT_TRUE(sandbox.start());
    // The first run leaves a database behind, so the start on the nearly full disk meets an
    // existing one.
    Client(sandbox.port(), "Robin").enter();
    sandbox.stop();

    // Not quite full: the server still starts, which it refuses to do after a plain fill(), but
    // creating a hero fails.
    disk.fill(64 * 1024);
    ASSERT_TRUE(sandbox.start());
    Client robin(sandbox.port(), "Robin");
    robin.enter();
    constexpr int DiskFull = 151;
    EXPECT_EQ(robin.call("player.create", "nickname=Robin&sex=1").rc(), DiskFull);
    disk.freeRoom();
    EXPECT_EQ(robin.call("player.create", "nickname=Robin&sex=1").rc(), 0);
}

} // namespace
} // namespace qen::server
