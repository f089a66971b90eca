// Where the four lanes lie and how a note flies down them. The lanes are straight lines that meet at one point, and a
// note gathers speed as it comes, as if it ran over a floor seen in perspective.
#pragma once

namespace qen {

constexpr int LaneCount = 4;

namespace Lanes {

constexpr float CenterX = 320;
/// Where the lanes meet and notes start.
constexpr float TopY = 630;
/// Where a note has its full size, and hits are shown.
constexpr float FootY = 90;
/// Where a note is at its time.
constexpr float JudgeY = 80;

/// The lane of a touch.
int getPosIndex(float x);
float getNotePosX(int lane, float y);
float getNoteScale(float y);

/// The outer lanes strike with magic, the inner ones with physical force.
constexpr bool isMagic(int lane)
{
    return lane == 0 || lane == LaneCount - 1;
}

} // namespace Lanes

/// Round skills make notes harder to read.
enum class LaneMode { Normal = 1, Fading = 2, Wavy = 3 };

class Flight {
public:
    static constexpr int UsualLevel = 3;

    /// A speed level outside 1 to 4 counts as the nearest one.
    explicit Flight(int speedLevel = UsualLevel);

    int speedLevel() const { return m_level; }
    /// For how many seconds before its time a note is on its way.
    double leadTime() const { return m_leadTime; }
    /// How long a note takes to fade in or out in LaneMode::Fading.
    float fadeTime() const;
    /// The height of a note so many seconds after its time.
    float heightAt(double lateness, LaneMode mode = LaneMode::Normal) const;

private:
    int m_level;
    double m_speed;
    double m_leadTime;
};

} // namespace qen
