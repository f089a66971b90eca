/*
 * Computes overlaps and bounds of rectangles, the transform between two of them, and tinted or
 * mixed colours, all without any state.
 */
#include "engine/render/Geometry.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace qen {

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Rectangles that lie apart get a width or height of 0, not a negative one.
    return {left, bottom, std::max(0.0F, std::min(right(), other.right()) - left),
            std::max(0.0F, std::min(top(), other.top()) - bottom)};
}

Rect transformed(const Transform& transform, const Rect& rect)
{
    Vec2 low = transformed(transform, rect.origin());
    Vec2 high = low;
    // A rotation can bring any corner to the outside, so all four are compared.
    for (const Vec2 corner : {Vec2(rect.right(), rect.y), Vec2(rect.x, rect.top()), Vec2(rect.right(), rect.top())}) {
        const Vec2 point = transformed(transform, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Transform mapping(const Rect& from, const Rect& to)
{
    // `from` must have a width and height other than 0. Laying x 10, width 20 over x 0, width 40
    // gives scale 2 and shift -20, so 10 lands on 0 and 30 on 40.
    const Vec2 scale = to.size().asVector() / from.size().asVector();
    const Vec2 shift = to.origin() - from.origin() * scale;
    return {scale.x, 0, 0, 0, scale.y, 0, shift.x, shift.y, 1};
}

Color operator*(Color a, Color b)
{
    // 255 leaves the other channel unchanged; 128 by 128 gives 64, rounded down.
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Color mix(Color from, Color to, float amount)
{
    const auto channel = [amount](float x, float y) {
        return static_cast<std::uint8_t>(std::clamp(std::round(std::lerp(x, y, amount)), 0.0F, 255.0F));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

} // namespace qen
