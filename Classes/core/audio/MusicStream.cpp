#include "core/audio/MusicStream.h"

#include "engine/io/Clock.h"
#include "engine/io/Log.h"

#include <algorithm>
#include <utility>

namespace qen {
namespace {

constexpr std::size_t Channels = 2;

std::size_t valuesPerPull(int minBufferSize)
{
    constexpr int MostBytes = 1024;
    constexpr int FrameBytes = Channels * sizeof(std::int16_t);

    // A host without an answer gives 0 or an error code.
    const int bytes = minBufferSize < FrameBytes ? MostBytes : std::min(minBufferSize, MostBytes);
    return bytes / FrameBytes * Channels;
}

} // namespace

int MusicStream::getDecodeData(std::span<std::int16_t> buffer)
{
    const std::scoped_lock lock(m_lock);
    if (!m_playing || !m_hasMusicLeft || buffer.size() < Channels)
        return 0;

    const double now = Clock::monotonicSeconds();
    const int count = m_song.read(buffer.first(std::min(buffer.size(), m_valuesPerPull)));
    if (count <= 0) {
        m_clock.hold();
        m_hasMusicLeft = count == SongDecoder::Gap;
        return count;
    }
    if (!m_clock.isRunning())
        m_firstPull = {count, m_clock.pulledValues() + count};
    m_clock.onPull(count, now);
    return count;
}

void MusicStream::play(const std::string& path, int minBufferSize)
{
    SongDecoder song(path);
    if (song) {
        Log::info("{}", song.describe());
        Log::info("open ogg successed!");
    }
    replaceSong(std::move(song), minBufferSize);
    m_playing = true;
}

void MusicStream::stop()
{
    replaceSong({}, 0);
}

void MusicStream::replaceSong(SongDecoder song, int minBufferSize)
{
    // Swapped, so that the old file closes after the lock is free again.
    const std::scoped_lock lock(m_lock);
    std::swap(m_song, song);
    m_playing = false;
    m_hasMusicLeft = static_cast<bool>(m_song);
    m_valuesPerPull = valuesPerPull(minBufferSize);
    m_clock = MusicClock(std::max(minBufferSize, 0));
    m_firstPull = {};
}

void MusicStream::pause()
{
    // The clock is held here and not by the next pull: a host may stop pulling as soon as isPlaying() is false.
    const std::scoped_lock lock(m_lock);
    m_playing = false;
    m_clock.hold();
}

void MusicStream::resume()
{
    const std::scoped_lock lock(m_lock);
    if (m_song)
        m_playing = true;
}

double MusicStream::time()
{
    std::unique_lock lock(m_lock);
    const double seconds = m_clock.read(Clock::monotonicSeconds());
    const FirstPull firstPull = std::exchange(m_firstPull, {});
    lock.unlock();

    if (firstPull.values > 0)
        Log::info("read: {}, all {}", firstPull.values, firstPull.total);
    return seconds;
}

} // namespace qen
