/*
 * Draws only the part of a sprite's picture that a percentage calls for, as a smaller rectangle or
 * as triangles fanned round the middle. The setter keeps the percentage within 0 to 100, on which
 * both ways of drawing rely.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace qen {

ProgressTimer::ProgressTimer(std::string_view picture, Type type) : Sprite(picture), m_type(type) {}

void ProgressTimer::setPercent(float percent)
{
    // A NaN fails the comparison and becomes 0.
    m_percent = percent > 0 ? std::min(percent, 100.0F) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state)
{
    if (m_percent <= 0)
        return;
    if (m_type == Type::Bar)
        drawBar(renderer, state);
    else
        drawSector(renderer, state);
}

void ProgressTimer::drawBar(Renderer& renderer, const DrawState& state) const
{
    // At 25 percent a rate of (1, 0) gives (0.25, 1), so the other axis stays full. With a width
    // of 200 and a midpoint of x = 1 the part starts at 150 and is 50 wide.
    const Vec2 share = 1.0F - m_changeRate * (1 - m_percent / 100);
    const auto partOf = [&](Size whole) {
        const Vec2 origin = whole.asVector() * m_midpoint * (1.0F - share);
        return Rect{origin.x, origin.y, whole.width * share.x, whole.height * share.y};
    };
    // A nine-slice bar keeps its round ends; any other is cut off.
    if (picture().slice)
        renderer.drawPicture(picture(), partOf(size()), state);
    else
        renderer.drawFrame(picture(), partOf(picture().size), partOf(size()), state);
}

void ProgressTimer::drawSector(Renderer& renderer, const DrawState& state) const
{
    const auto cornerAt = [this](Vec2 share) { return Corner{share * size().asVector(), share}; };
    const auto edgeAt = [&](float degrees) {
        const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        // Stretches the direction to the edge of a unit square: 45 degrees gives (0.5, 0.5) from
        // the middle, the top-right corner. Angles run clockwise from the top.
        return cornerAt(0.5F + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };

    // Steps of an eighth turn pass through every corner of the picture.
    constexpr float Step = 45;
    const float sweep = m_percent / 100 * 360;
    std::vector<Corner> corners;
    // At 30 percent the sweep is 108 degrees: two full steps and a third cut short at 108.
    for (float from = 0; from < sweep; from += Step)
        corners.insert(corners.end(), {cornerAt({0.5F, 0.5F}), edgeAt(from), edgeAt(std::min(from + Step, sweep))});
    renderer.drawTriangles(picture(), corners, state);
}

Action progressTo(float seconds, float percent)
{
    return tween(seconds, [percent](Node& node) {
        // Throws std::bad_cast on any other kind of node.
        auto& timer = dynamic_cast<ProgressTimer&>(node);
        return [&timer, percent, from = timer.percent()](float t) { timer.setPercent(std::lerp(from, percent, t)); };
    });
}

} // namespace qen
