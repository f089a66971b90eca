// Points, sizes, rectangles and colours. Lengths are design points, with y upwards.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <cstdint>

namespace qen {

using Vec2 = glm::vec2;
using Transform = glm::mat3;

// The first two columns say where the x and y axes go, the third is the shift. The bottom row is
// ignored, so the transform must be affine.
inline Vec2 transformed(const Transform& transform, Vec2 point)
{
    return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[2]);
}

struct Size {
    float width = 0;
    float height = 0;

    Vec2 asVector() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

// With y upwards, the origin is the bottom-left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect of(Size size) { return {0, 0, size.width, size.height}; }

    float right() const { return x + width; }
    float top() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // All edges count as inside, so a point on the border between two neighbours lies in both, and
    // a rectangle without area still contains its origin.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// The upright rectangle around the transformed one.
Rect transformed(const Transform& transform, const Rect& rect);
/// The transform that lays `from` over `to`.
Transform mapping(const Rect& from, const Rect& to);

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Carries no alpha. The default is white, which as a tint changes nothing.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb)
    {
        // Each cast keeps the low eight bits: 0x336699 shifted by 8 is 0x3366, which leaves 0x66
        // for green. Bits above the lowest 24 are dropped.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    bool operator==(const Color&) const = default;
};

constexpr Color White{255, 255, 255};
constexpr Color Black{0, 0, 0};
constexpr int Opaque = 255;

/// One colour tinted by the other.
Color operator*(Color a, Color b);
// An amount of 0 gives `from` and 1 gives `to`; beyond that range the line between them is
// continued and each channel held within 0 to 255.
Color mix(Color from, Color to, float amount);

constexpr Size DesignSize{640, 960};
constexpr Rect DesignArea{0, 0, DesignSize.width, DesignSize.height};
// The point (320, 480).
inline const Vec2 ScreenCenter = DesignSize.center();

} // namespace qen
