/*
 * Loads particle files from a temporary resource folder and counts the live particles as time is
 * ticked on.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/io/Files.h"
#include "tests/engine/anim/AnimationFixture.h"
#include "tests/support/TemporaryDirectory.h"

namespace qen {
namespace {

using ParticleSystemTest = AnimationFixture;

TEST_F(ParticleSystemTest, EmitsItsBurstAndItsRateForItsDuration)
{
    const TemporaryDirectory directory;
    Files::setResourceDir(directory.path());
    Files::write(Files::resourcePath("sparks.plist"), R"(<plist version="1.0"><dict>
        <key>burst</key><integer>3</integer> <key>rate</key><real>8</real>
        <key>duration</key><real>0.75</real> <key>life</key><string>2 3</string></dict></plist>)");
    const auto sparks = stage->add<ParticleSystem>("sparks.plist");

    // The burst of 3 plus 8 a second for half a second makes 7.
    tick(0.5F);
    EXPECT_EQ(sparks->particleCount(), 7);
    // Emission ends at 0.75 inside this tick: 3 + 8 * 0.75 = 9. The shortest life is 2, so none
    // has died yet.
    tick(0.5F);
    EXPECT_EQ(sparks->particleCount(), 9);
    EXPECT_FALSE(sparks->isFinished());
    // Four seconds in all exceed the last emission at 0.75 plus the longest life of 3.
    tick(3);
    EXPECT_TRUE(sparks->isFinished());

    sparks->restart();
    tick(0.5F);
    // Stopping ends the emission but leaves the 7 living particles in place.
    sparks->stop();
    tick(0.5F);
    EXPECT_EQ(sparks->particleCount(), 7);
}

TEST_F(ParticleSystemTest, AnAbsentOrDamagedFileIsReportedAndEmitsNothing)
{
    const TemporaryDirectory directory;
    Files::setResourceDir(directory.path());
    // The text breaks off inside a tag, so it cannot be parsed.
    Files::write(Files::resourcePath("torn.plist"), "<plist><dict><key>rate</ke");
    for (const char* file : {"absent.plist", "torn.plist"})
        EXPECT_TRUE(stage->add<ParticleSystem>(file)->isFinished()) << file;
    EXPECT_EQ(missing.size(), 2);
}

} // namespace
} // namespace qen
