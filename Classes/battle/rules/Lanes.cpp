#include "battle/rules/Lanes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qen {
namespace {

constexpr std::array<float, LaneCount> FootX = {87, 240, 400, 553};
constexpr std::array<float, LaneCount - 1> TouchBorders = {180, 320, 460};
constexpr std::array<double, 4> Speeds = {32, 46, 60, 80};
/// The distance flown grows by a factor of e whenever speed times seconds grows by this much.
constexpr double Curve = 40;

} // namespace

int Lanes::getPosIndex(float x)
{
    return static_cast<int>(std::ranges::count_if(TouchBorders, [x](float border) { return x > border; }));
}

float Lanes::getNotePosX(int lane, float y)
{
    return CenterX + (FootX.at(lane) - CenterX) * getNoteScale(y);
}

float Lanes::getNoteScale(float y)
{
    return 1 - (y - FootY) / (TopY - FootY);
}

Flight::Flight(int speedLevel)
    : m_level(std::clamp<int>(speedLevel, 1, Speeds.size())), m_speed(Speeds.at(m_level - 1)),
      m_leadTime(Curve * std::log((Lanes::TopY - Lanes::JudgeY + Curve) / Curve) / m_speed)
{
}

float Flight::fadeTime() const
{
    return static_cast<float>((1 - m_speed / Speeds.back() * 0.2) * m_leadTime);
}

float Flight::heightAt(double lateness, LaneMode mode) const
{
    constexpr double WaveHeight = 62;
    constexpr double WaveLength = 80;
    // The head of a long hold would otherwise fall further than a float can tell.
    constexpr double Latest = 2;

    const double flown = std::min(lateness, Latest) + m_leadTime;
    double y = Lanes::TopY - (Curve * std::exp(flown * m_speed / Curve) - Curve);
    if (mode == LaneMode::Wavy)
        y += WaveHeight * std::sin((y - Lanes::FootY) / WaveLength);
    return std::min(static_cast<float>(y), Lanes::TopY);
}

} // namespace qen
