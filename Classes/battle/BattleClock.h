// The time of a battle, in chart seconds. It follows the song while that plays, and the frames before the song starts
// and after it has run out.
#pragma once

#include <string>

namespace qen {

class BattleClock {
public:
    BattleClock() = default;
    /// Starts early enough for both the song's introduction and the flight of a note at time 0.
    BattleClock(std::string songPath, double audioOffset, double leadTime);

    double now() const { return m_now; }
    bool isMusicPlaying() const { return m_song == Song::Playing; }

    /// Starts the song when its time has come, once, and notices its end.
    void conduct();
    void advance(float dt);

private:
    enum class Song { Waiting, Playing, Over };

    std::string m_songPath;
    double m_audioOffset = 0;
    double m_now = 0;
    Song m_song = Song::Waiting;
};

/// Turns frames into events that are a period apart, at most one a frame.
class Metronome {
public:
    void advance(float dt) { m_elapsed += dt; }
    bool ticks(float period);

private:
    float m_elapsed = 0;
};

} // namespace qen
