/*
 * Runs a sandbox server on a temporary folder with a simulated clock, and gives tests a client and
 * a way to edit the stored hero. The folder is made before the server starts and removed only
 * after it has stopped.
 */
#include "tests/server/SandboxTest.h"

#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "server/frame/Area.h"
#include "server/frame/Refusal.h"

#include <cstdlib>
#include <filesystem>

namespace qen::server {
namespace {

std::string freshFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "qen-server-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the new folder's name.
    return mkdtemp(pattern.data()) ? pattern : throw std::runtime_error("no temporary folder");
}

} // namespace

SandboxTest::SandboxTest(Profile profile)
    : folder(freshFolder()), tables(Files::installDir() + "served/config/"),
      sandbox({.dataDir = folder, .profile = profile})
{
    // Set before the start, so that the server begins at StartTime.
    Clock::simulate(StartTime);
    EXPECT_TRUE(sandbox.start());
}

SandboxTest::~SandboxTest()
{
    sandbox.stop();
    std::filesystem::remove_all(folder);
}

Client SandboxTest::player(const std::string& nickname) const
{
    Client client = device(nickname);
    // Creates the hero only if the nickname has none yet, so a second call finds the same one.
    if (!client.enter()["hasPlayer"].asBool()) {
        EXPECT_EQ(client.call("player.create", "nickname={}&sex=1", nickname).rc(), 0);
    }
    return client;
}

void SandboxTest::arrange(const Client& client, const std::function<void(Hero&)>& change) const
{
    const Id id = client.heroId();
    Database database(folder + "/" + Database::FileName);
    // Edits the server's database file in one transaction; save() comes last, to include the
    // change.
    database.transact([&] {
        Area area(database, tables, 1, 0, Clock::wallMs());
        change(found(area.findHero(id)));
        area.save();
    });
}

void SandboxTest::wait(Time time)
{
    Clock::advance(std::chrono::milliseconds(time));
}

} // namespace qen::server
