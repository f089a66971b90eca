/*
 * Keeps battle time by the song while it plays and by frame times otherwise, and cuts frame time
 * into regular ticks.
 */
#include "battle/BattleClock.h"

#include "core/Utility.h"

#include <algorithm>
#include <utility>

namespace qen {

// With an offset of 0.5 and a lead of 2 the clock starts at -2, and the song starts at -0.5.
BattleClock::BattleClock(std::string songPath, double audioOffset, double leadTime)
    : m_songPath(std::move(songPath)), m_audioOffset(audioOffset), m_now(-std::max(leadTime, audioOffset))
{
}

void BattleClock::conduct()
{
    if (m_song == Song::Waiting && m_now >= -m_audioOffset) {
        Utility::playBackgroundMusic(m_songPath);
        m_song = Song::Playing;
    }
    if (m_song == Song::Playing && !Utility::isBackgroundMusicPlaying())
        m_song = Song::Over;
}

void BattleClock::advance(float dt)
{
    m_now = isMusicPlaying() ? Utility::getCurrentMusicTime() - m_audioOffset : m_now + dt;
}

bool Metronome::ticks(float period)
{
    if (m_elapsed < period)
        return false;
    // The remainder is kept, so ticks do not drift: 0.6 elapsed with a period of 0.5 leaves 0.1.
    m_elapsed -= period;
    return true;
}

} // namespace qen
