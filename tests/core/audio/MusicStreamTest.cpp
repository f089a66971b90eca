/*
 * Plays a synthetic song through the Utility calls and pulls its samples as an audio host would,
 * checking the sound, the limits of a pull and the clock that the game reads. Simulated time
 * advances frame by frame, and a pull in the same frame tells the stream how much the host has
 * taken. The clock comes from both, less what the host still has buffered. The stream is a
 * singleton, so the fixture stops it after each test. One test goes back to real time and lets a
 * second thread pull.
 */
#include "core/audio/MusicStream.h"

#include "core/Utility.h"
#include "core/platform/Host.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/bake/sound/Encoders.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <thread>

namespace qen {
namespace {

using namespace std::chrono_literals;

constexpr int SongSeconds = 3;
// Left and right values alternate, so this is 44100 pairs a second. A frame of 1/60 s takes 1470
// values.
constexpr int ValuesPerSecond = 88200;
constexpr int ValuesPerFrame = ValuesPerSecond / 60;
constexpr double FrameTime = 1.0 / 60;

class MusicStreamTest : public testing::Test, public Host {
protected:
    MusicStreamTest()
    {
        // A hum on the left, silence on the right.
        bake::Audio audio(SongSeconds * ValuesPerSecond);
        // Even indices are the left channel. The odd ones keep their initial 0.
        for (std::size_t i = 0; i < audio.size(); i += 2)
            audio[i] = 0.5F * std::sin(static_cast<float>(i) / 100);
        Files::write(song, bake::encodeOgg(audio));
        Clock::simulate(0);
        Host::install(this);
    }

    ~MusicStreamTest() override
    {
        // Stops the music while its host is installed and before the directory with the song is
        // deleted, which happens after this body.
        Utility::stopBackgroundMusic();
        Host::install(nullptr);
        Clock::useRealTime();
    }

    int getMinBufferSize() override { return minBufferSize; }

    std::vector<std::int16_t> pull(std::size_t count)
    {
        std::vector<std::int16_t> values(count);
        std::size_t filled = 0;
        // Goes on until the array is full or the stream gives nothing. A negative answer is turned
        // into 0, so that it ends the loop instead of being added to an unsigned count.
        while (const int more = std::max(stream.getDecodeData(std::span(values).subspan(filled)), 0))
            filled += more;
        values.resize(filled);
        return values;
    }

    /// Answers the clock after the last frame.
    double runFrames(int count, bool hostPulls = true)
    {
        double time = 0;
        for (int frame = 0; frame < count; ++frame) {
            Clock::advance(16667us);
            if (hostPulls)
                pull(ValuesPerFrame);
            // Read once in every frame as the game would, because the clock moves towards its goal
            // a little at each reading. Reading it more often would change the numbers expected
            // below.
            time = Utility::getCurrentMusicTime();
        }
        return time;
    }

    TemporaryDirectory directory;
    std::string song = directory.path() + "song.ogg";
    MusicStream& stream = MusicStream::getInstance();
    // With this value the clock stays 0.1 s behind what was pulled, which is 8820 values or six
    // frames.
    int minBufferSize = ValuesPerSecond / 10;
};

TEST_F(MusicStreamTest, DeliversTheWholeSongAndThenSaysThatItIsOver)
{
    Utility::playBackgroundMusic(song);
    EXPECT_TRUE(stream.isPlaying());
    EXPECT_TRUE(Utility::isBackgroundMusicPlaying());

    const std::vector<std::int16_t> values = pull(10 * ValuesPerSecond);
    // Ten seconds were asked for and three came: 3 * 88200 = 264600 values.
    ASSERT_EQ(values.size(), SongSeconds * ValuesPerSecond);
    for (const int i : {1000, 50150, 200000}) {
        // Half of full scale is 16384. The indices are even and so on the left, with the silent
        // right value after each. The tolerance allows for the loss in the encoding.
        EXPECT_NEAR(values[i], 16384 * std::sin(i / 100.0), 800);
        EXPECT_NEAR(values[i + 1], 0, 800);
    }
    EXPECT_FALSE(Utility::isBackgroundMusicPlaying());
    const double end = runFrames(1);
    // Once the song is over the clock stands still, though time goes on for another 30 frames.
    EXPECT_EQ(runFrames(30), end);
}

TEST_F(MusicStreamTest, APullIsLimitedByTheHostsBufferAndByTheArrayItIsGiven)
{
    struct Case {
        int minBufferSize;
        std::size_t room;
        int most;
    };
    // One pull gives 512 values at most. A buffer size of 802 allows half as many values, 401,
    // rounded down to 400 so that no left value comes without its right one. Room for 101 gives
    // 100 for the same reason. The negative size is an error of the host, and the usual 512
    // applies.
    for (const Case& c : {Case{3000, 4096, 512}, {802, 4096, 400}, {-2, 4096, 512}, {3000, 101, 100}}) {
        minBufferSize = c.minBufferSize;
        Utility::playBackgroundMusic(song);
        std::vector<std::int16_t> buffer(c.room);
        int most = 0;
        for (int i = 0; i < 50; ++i)
            most = std::max(most, stream.getDecodeData(buffer));
        EXPECT_EQ(most, c.most) << c.minBufferSize;
    }
}

TEST_F(MusicStreamTest, TheClockIsWhatWasPulledLessWhatIsNotYetHeard)
{
    Utility::playBackgroundMusic(song);
    EXPECT_EQ(runFrames(30, false), 0) << "nothing is heard before the first pull";
    EXPECT_EQ(runFrames(6), 0) << "the host's buffer is only filling";

    // Halving the distance at every frame settles one frame behind.
    EXPECT_NEAR(runFrames(60), 1 - FrameTime, 1e-4);
    // Puts the wall clock at a whole day, as when the user changes the time. The music must not
    // notice.
    Clock::setWallMs(86'400'000);
    // 12 frames add 0.2 s even though nothing is pulled.
    EXPECT_NEAR(runFrames(12, false), 1.2 - FrameTime, 1e-4) << "follows steady time between pulls";

    double last = Utility::getCurrentMusicTime();
    for (int frame = 0; frame < 30; ++frame) {
        const double time = runFrames(1);
        // During the gap the clock ran to about 1.2 s while the pulls account for 1 s. When
        // pulling resumes the clock has to wait for them and may not jump back.
        EXPECT_GE(time, last) << "late pulls must not turn it back";
        last = time;
    }

    Utility::playBackgroundMusic(song);
    EXPECT_EQ(Utility::getCurrentMusicTime(), 0);
}

TEST_F(MusicStreamTest, APauseHoldsTheClockWhetherOrNotTheHostGoesOnPulling)
{
    for (const bool hostPulls : {true, false}) {
        Utility::playBackgroundMusic(song);
        // 6 frames fill the host's buffer and 60 are heard, so the pause comes after about one
        // second.
        const double before = runFrames(66);
        Utility::pauseBackgroundMusic();
        EXPECT_FALSE(stream.isPlaying());
        // A paused song is still the current one. Only the stream says that no sound comes.
        EXPECT_TRUE(Utility::isBackgroundMusicPlaying());
        // 300 frames are 5 s, longer than the whole song. If pulls during the pause used it up,
        // nothing would be left to resume.
        EXPECT_EQ(runFrames(300, hostPulls), before);

        Utility::resumeBackgroundMusic();
        EXPECT_EQ(runFrames(2, false), before) << "until the host pulls again";
        EXPECT_NEAR(runFrames(60), before + 1, 1e-4);
    }
}

TEST_F(MusicStreamTest, AnUnreadableSongGivesNothingAndNoFileStaysOpen)
{
    // Counts the descriptors of the process as Linux lists them. The one opened for the listing is
    // in both counts, so they can be compared.
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto openBefore = openFiles();
    const std::string damaged = directory.path() + "damaged.ogg";
    // The first 100 bytes of a real song: the file exists and starts well, but cannot be decoded.
    Files::write(damaged, Files::read(song)->substr(0, 100));

    EXPECT_TRUE(Utility::canPlayBackgroundMusic(song));
    for (const std::string& path : {damaged, directory.path() + "absent.ogg"}) {
        EXPECT_FALSE(Utility::canPlayBackgroundMusic(path));
        // A good song plays first, so that the bad one has something to replace. Neither its
        // samples nor its time may remain.
        Utility::playBackgroundMusic(song);
        runFrames(30);
        Utility::playBackgroundMusic(path);
        EXPECT_TRUE(pull(100).empty());
        EXPECT_EQ(runFrames(30), 0);
        EXPECT_FALSE(Utility::isBackgroundMusicPlaying());
    }
    Utility::playBackgroundMusic(song);
    Utility::stopBackgroundMusic();
    Utility::stopBackgroundMusic();
    // Stopping twice does no harm, and there is nothing left that a resume could start.
    Utility::resumeBackgroundMusic();
    EXPECT_FALSE(stream.isPlaying());
    EXPECT_EQ(openFiles(), openBefore);
}

TEST_F(MusicStreamTest, TheSongCanBeChangedWhileAnotherThreadPulls)
{
    Clock::useRealTime();
    // Joins at the end of this scope, before the fixture stops the music and the song is deleted.
    const std::jthread audioThread([&](const std::stop_token& stop) {
        std::array<std::int16_t, 64> buffer;
        while (!stop.stop_requested()) {
            stream.getDecodeData(buffer);
            std::this_thread::sleep_for(20us);
        }
    });
    for (int round = 0; round < 20; ++round) {
        Utility::playBackgroundMusic(song);
        // Waits until sound has been heard. The second condition ends the wait if the song
        // finishes first.
        while (Utility::getCurrentMusicTime() == 0 && Utility::isBackgroundMusicPlaying())
            std::this_thread::yield();
        Utility::pauseBackgroundMusic();
        const double held = Utility::getCurrentMusicTime();
        std::this_thread::sleep_for(1ms);
        // The other thread keeps pulling during the sleep, and the paused clock must not move for
        // it.
        EXPECT_EQ(Utility::getCurrentMusicTime(), held);
        Utility::resumeBackgroundMusic();
        // Every other round leaves the song playing, so that the next one replaces it without a
        // stop in between.
        if (round % 2 == 0)
            Utility::stopBackgroundMusic();
    }
}

TEST(Utility, ReplacesEveryOccurrenceButNotWhatItPutIn)
{
    EXPECT_EQ(Utility::replaceSubString("http://host/api/", "api", "config"), "http://host/config/");
    // The replacement contains the text looked for, so the search must go on behind it or it would
    // not end.
    EXPECT_EQ(Utility::replaceSubString("player, player", "player", "player two"), "player two, player two");
    // An empty text would be found at every place, so it changes nothing.
    EXPECT_EQ(Utility::replaceSubString("text", "", "x"), "text");
}

} // namespace
} // namespace qen
