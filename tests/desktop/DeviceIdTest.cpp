/*
 * Checks that DesktopHost keeps its id in two files, mends either from the other and makes a new
 * id when neither can be used. The tests harm the files, let getMac() read and repair them, and
 * then look at the disk through kept() and copied(). StartNotices has to stay empty unless the old
 * id was lost.
 */
#include "core/platform/StartNotices.h"
#include "desktop/standalone/DesktopHost.h"
#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace qen {
namespace {

namespace fs = std::filesystem;

constexpr auto Id = "02:5e:0a:77:c1:0f";
constexpr auto IdWithLineFeed = "02:5e:0a:77:c1:0f\n";
constexpr auto IdWithLineEnd = "02:5e:0a:77:c1:0f\r\n";

/// How a file can come to harm on a player's disk.
using Damage = std::function<void(const std::string& path)>;

const Damage Emptied = [](const std::string& path) { Files::write(path, ""); };
const Damage Cut = [](const std::string& path) { Files::write(path, "02:5e:0a:7"); };
// The length is given because the text holds a zero byte, at which a plain C string would end.
const Damage Noise = [](const std::string& path) { Files::write(path, std::string("\x8f\x00\xff:5e\n\x01", 8)); };
// A folder stands in for a file that cannot be read, as chmod cannot show to a test that runs as root.
const Damage Unreadable = [](const std::string& path) {
    // The file has to go first, as no folder can be made under a name that a file has.
    fs::remove(path);
    fs::create_directory(path);
};
const Damage Missing = [](const std::string& path) { fs::remove(path); };

class DeviceId : public testing::Test {
protected:
    DeviceId() { Files::setWritableDir(directory.path()); }

    std::string kept() const { return Files::read(path).value_or("(none)"); }
    std::string copied() const { return Files::read(copy).value_or("(none)"); }

    // Members are set up in this order: the path is built from the directory, and the copy from
    // the path.
    const TemporaryDirectory directory;
    const std::string path = directory.path() + Host::DeviceIdFile;
    const std::string copy = path + DesktopHost::CopyEnding;
};

TEST_F(DeviceId, AFirstStartMakesOneAndKeepsItTwice)
{
    const std::string made = DesktopHost(7).getMac();
    // Six pairs of digits and five colons: 6 * 2 + 5 = 17.
    EXPECT_EQ(made.size(), 17U);
    EXPECT_EQ(kept(), made);
    EXPECT_EQ(copied(), made);
    // Once an id is kept, a host made with another number must still give that one.
    EXPECT_EQ(DesktopHost(8).getMac(), made);
    EXPECT_FALSE(StartNotices::next());
}

TEST_F(DeviceId, EitherFileRestoresTheOther)
{
    for (const Damage& damage : {Emptied, Cut, Noise, Unreadable, Missing}) {
        for (const std::string* damaged : {&path, &copy}) {
            fs::remove_all(path);
            Files::write(path, Id);
            fs::remove_all(copy);
            Files::write(copy, Id);
            damage(*damaged);

            EXPECT_EQ(DesktopHost(7).getMac(), Id);
            EXPECT_EQ(kept(), Id);
            EXPECT_EQ(copied(), Id);
        }
    }
    EXPECT_FALSE(StartNotices::next());
}

TEST_F(DeviceId, AnIdThatAnEditorHasSavedWithALineEndStillCounts)
{
    Files::write(path, IdWithLineFeed);
    Files::write(copy, IdWithLineEnd);
    EXPECT_EQ(DesktopHost(7).getMac(), Id);
}

TEST_F(DeviceId, WhenBothAreDamagedThePlayerIsToldAndWhatWasThereIsKept)
{
    for (const auto& [damagesId, damagesCopy] :
         {std::pair{Noise, Emptied}, {Cut, Missing}, {Unreadable, Noise}, {Missing, Cut}}) {
        // What an earlier round set aside would pass for this round's. It would fail the last one,
        // where the id is missing and nothing may be set aside.
        fs::remove_all(path + DesktopHost::DamagedEnding);
        fs::remove_all(copy + DesktopHost::DamagedEnding);
        Files::write(path, Id);
        Files::write(copy, Id);
        damagesId(path);
        damagesCopy(copy);
        const bool idWasThere = fs::exists(path);

        const std::string made = DesktopHost(7).getMac();
        EXPECT_NE(made, Id);
        EXPECT_EQ(kept(), made);
        EXPECT_EQ(copied(), made);
        EXPECT_EQ(fs::exists(path + DesktopHost::DamagedEnding), idWasThere);
        const auto notice = StartNotices::next();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->key, DesktopHost::LostIdNotice);
    }
}

} // namespace
} // namespace qen
