/*
 * Anchors a song position at each pull; read() extrapolates from that anchor and smooths the
 * result.
 */
#include "core/audio/MusicClock.h"

#include <algorithm>

namespace qen {

void MusicClock::onPull(int values, double now)
{
    constexpr double ValuesPerSecond = 44100 * 2;

    m_pulledValues += values;
    // With 8820 values unheard, 97020 pulled ones give 1 second; the first pulls stay at 0.
    m_positionAtLastPull = std::max(static_cast<double>(m_pulledValues - m_unheardValues) / ValuesPerSecond, 0.0);
    m_lastPullTime = now;
    m_running = true;
}

double MusicClock::read(double now)
{
    if (m_running) {
        m_highestPosition = std::max(m_highestPosition, m_positionAtLastPull + (now - m_lastPullTime));
        m_value = (m_value + m_highestPosition) / 2;
    }
    return m_value;
}

} // namespace qen
