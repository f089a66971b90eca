// How closely the battle's clock follows the sample being heard, with a real audio thread, and what that thread
// allocates.
#include "core/Utility.h"
#include "core/audio/MusicStream.h"
#include "core/download/Unzip.h"
#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/bench/Bench.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <thread>

namespace {
thread_local int allocationsOnThisThread = 0;
}

// Counts what C++ code allocates. The Vorbis library calls malloc itself, so only our own code is seen.
void* operator new(std::size_t size)
{
    ++allocationsOnThisThread;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace qen::bench {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int BlockValues = 1024;
constexpr double ValuesPerSecond = 88200;

/// A sound card: it plays blocks back to back by its own clock, and a thread fills each one a block ahead.
class Device {
public:
    /// The song's position at the loudspeaker, while it plays undisturbed.
    double heard() const
    {
        return Seconds(SteadyClock::now() - m_start).count() - (m_silentValues + BlockValues) / ValuesPerSecond;
    }

    /// Lets the thread pull what is left of the song as fast as it can, and answers how often it ever allocated.
    int finish()
    {
        m_thread.request_stop();
        m_thread.join();
        return m_allocations;
    }

private:
    static int fillBlock()
    {
        std::array<std::int16_t, BlockValues> block;
        MusicStream& stream = MusicStream::getInstance();
        int filled = 0;
        while (stream.isPlaying()) {
            const int count = stream.getDecodeData(std::span(block).subspan(filled));
            if (count <= 0)
                break;
            filled += count;
        }
        return filled;
    }

    void run(const std::stop_token& stop)
    {
        for (int block = 0; !stop.stop_requested(); ++block) {
            std::this_thread::sleep_until(m_start + Seconds(block * BlockValues / ValuesPerSecond));
            m_silentValues += BlockValues - fillBlock();
        }
        while (fillBlock() > 0) {
        }
        m_allocations = allocationsOnThisThread;
    }

    SteadyClock::time_point m_start = SteadyClock::now();
    std::atomic<int> m_silentValues = 0;
    int m_allocations = 0;
    std::jthread m_thread{[this](const std::stop_token& stop) { run(stop); }};
};

/// Reads the clock as the battle does, at 60 frames a second, and answers how far off each reading was in ms.
std::vector<double> runFrames(const Device& device, int count)
{
    std::vector<double> errors;
    const auto start = SteadyClock::now();
    for (int frame = 1; frame <= count; ++frame) {
        std::this_thread::sleep_until(start + Seconds(frame / 60.0));
        const double clock = Utility::getCurrentMusicTime();
        errors.push_back((clock - device.heard()) * 1000);
    }
    return errors;
}

Figures measureMusicClock()
{
    constexpr int FramesToSettle = 30;
    constexpr int Pauses = 50;

    const TemporaryDirectory directory;
    unzip(Files::installDir() + "served/songs/final_encore_ogg.zip", directory.path(), "final_encore_ogg",
          FileKind::Song);
    Device device;
    Utility::playBackgroundMusic(directory.path() + "final_encore_ogg.ogg");
    runFrames(device, FramesToSettle);
    std::vector<double> errors = runFrames(device, 600);
    const double median = percentile(errors, 0.5);
    for (double& error : errors)
        error = std::abs(error - median);

    for (int pause = 0; pause < Pauses; ++pause) {
        Utility::pauseBackgroundMusic();
        runFrames(device, 1 + pause % 3);
        Utility::resumeBackgroundMusic();
        runFrames(device, 2);
    }
    runFrames(device, FramesToSettle);
    const double shift = std::abs(percentile(runFrames(device, 120), 0.5) - median);

    if (!Utility::isBackgroundMusicPlaying())
        throw std::runtime_error("the song did not play");
    return {{"clock_jitter_p99_ms", percentile(errors, 0.99), 1},
            {"clock_shift_after_pauses_ms", shift, 1},
            {"audio_allocations", static_cast<double>(device.finish()), 0}};
}

const Measurement musicClockMeasurement("music-clock", measureMusicClock);

} // namespace
} // namespace qen::bench
