// Where in the song the listener is, worked out from how much PCM the host has pulled and when.
#pragma once

#include <cstdint>

namespace qen {

/// Times are seconds on any steady clock. Not thread-safe: MusicStream guards it.
class MusicClock {
public:
    /// `unheardValues`: how many of the pulled values the host is taken to hold without having played them.
    explicit MusicClock(int unheardValues = 0) : m_unheardValues(unheardValues) {}

    void onPull(int values, double now);
    /// Stops the clock until the next pull.
    void hold() { m_running = false; }

    /// Seconds into the song. Follows `now` between pulls and never goes backwards; each reading halves its distance
    /// to the newest position, which hides the unevenness of the pulls.
    double read(double now);

    bool isRunning() const { return m_running; }
    std::int64_t pulledValues() const { return m_pulledValues; }

private:
    int m_unheardValues;
    std::int64_t m_pulledValues = 0;
    bool m_running = false;
    double m_lastPullTime = 0;
    double m_positionAtLastPull = 0;
    double m_highestPosition = 0;
    double m_value = 0;
};

} // namespace qen
