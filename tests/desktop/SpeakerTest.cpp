/*
 * Checks that a song passes through the SDL mixer unchanged, and that its clock keeps time where
 * there is no sound device. Both tests use the one MusicStream, which startSong() sets to the
 * beginning. The first compares decoded samples with a recording, the second pulls them under a
 * simulated clock.
 */
#include "core/audio/MusicStream.h"
#include "desktop/sdl/Mixer.h"
#include "desktop/standalone/SilentSpeaker.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <thread>

namespace qen {
namespace {

using namespace std::chrono_literals;

MusicStream& startSong(int minBufferSize)
{
    MusicStream::getInstance().play(Files::resourcePath("xs_1_naturaldecadence.ogg"), minBufferSize);
    return MusicStream::getInstance();
}

TEST(Speakers, TheMixerPlaysTheSongSampleForSample)
{
    const TemporaryDirectory directory;
    const std::string recording = directory.path() + "heard.pcm";
    // SDL looks these up when it opens the device, so they have to be set before Mixer::open().
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);

    std::vector<std::int16_t> song(5 * 2 * 44100);
    MusicStream& stream = startSong(Mixer::queuedValues());
    // A call may give fewer values than asked for. Without any the loop would never end, so that
    // stops the test.
    for (std::span rest(song); !rest.empty();) {
        const int values = stream.getDecodeData(rest);
        ASSERT_GT(values, 0);
        rest = rest.subspan(values);
    }

    // Decoding has used up the start of the song, so the mixer gets it afresh. It plays 6 seconds
    // to cover the 5 that are compared.
    startSong(Mixer::queuedValues());
    auto mixer = Mixer::open();
    ASSERT_TRUE(mixer);
    while (stream.time() < 6)
        std::this_thread::sleep_for(1ms);
    mixer.reset();
    SDL_Quit();

    const std::string_view bytes(reinterpret_cast<const char*>(song.data()), std::span(song).size_bytes());
    const std::string heard = Files::read(recording).value();
    EXPECT_NE(std::search(heard.begin(), heard.end(), std::boyer_moore_horspool_searcher(bytes.begin(), bytes.end())),
              heard.end());
}

TEST(Speakers, WithoutADeviceTheSongsClockKeepsTime)
{
    Clock::simulate(0);
    SilentSpeaker speaker;
    MusicStream& stream = startSong(1024);
    const auto timeAfter = [&](int frames) {
        double time = 0;
        while (frames-- > 0) {
            Clock::advance(16'667us);
            speaker.pull();
            time = stream.time();
        }
        return time;
    };

    // 60 frames of 16.667 ms make 1 second, and 1200 make 20. The 120 frames between them are
    // paused and must not show in the song's time.
    const double early = timeAfter(60);
    stream.pause();
    timeAfter(120);
    stream.resume();
    EXPECT_NEAR(early, 1, 0.05);
    EXPECT_NEAR(timeAfter(1200) - early, 20, 0.002);
}

} // namespace
} // namespace qen
