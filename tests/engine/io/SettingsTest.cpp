#include "engine/io/Settings.h"

#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace qen {
namespace {

TEST(Settings, KeepsValuesAndRecoversFromADamagedFile)
{
    const TemporaryDirectory directory;
    Files::setWritableDir(directory.path());
    Files::write(directory.path() + "settings.json", "{\"speed\": 4");
    EXPECT_EQ(Settings::getInt("speed", 2), 2);

    Settings::setInt("speed", 1);
    Settings::setString("nickname", "Zoë 琴");
    EXPECT_EQ(Settings::getInt("speed", 2), 1);
    EXPECT_EQ(Settings::getString("nickname"), "Zoë 琴");
}

} // namespace
} // namespace qen
