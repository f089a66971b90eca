// The battle's song. The game decodes it itself and the host's audio thread pulls the PCM (44,100 Hz stereo), so the
// game knows which sample is being heard and can use that as the battle's clock. Screens go through Utility.
#pragma once

#include "core/audio/MusicClock.h"
#include "core/audio/SongDecoder.h"
#include "engine/io/Singleton.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>

namespace qen {

class MusicStream : public Singleton<MusicStream> {
public:
    // For the host's audio thread. Neither allocates.

    bool isPlaying() const { return m_playing; }
    /// Writes at most 512 values to the start of `buffer`, often fewer, and answers how many; 0 or less when there
    /// are none. A host that needs more calls again at once.
    int getDecodeData(std::span<std::int16_t> buffer);

    // For the main thread.

    /// `minBufferSize`: the values that the host has pulled but not yet played when a round of pulls ends.
    void play(const std::string& path, int minBufferSize);
    void stop();
    void pause();
    void resume();

    /// Seconds into the song; read it once a frame.
    double time();
    /// True while a song is open and has more to give, paused or not.
    bool hasMusicLeft() const { return m_hasMusicLeft; }

private:
    /// A pull that began the stream or took it up after a pause. The main thread logs it: the audio thread must not.
    struct FirstPull {
        int values = 0;
        std::int64_t total = 0;
    };

    void replaceSong(SongDecoder song, int minBufferSize);

    std::atomic<bool> m_playing = false;
    std::atomic<bool> m_hasMusicLeft = false;

    std::mutex m_lock; ///< Guards everything below.
    SongDecoder m_song;
    std::size_t m_valuesPerPull = 0;
    MusicClock m_clock;
    FirstPull m_firstPull;
};

} // namespace qen
