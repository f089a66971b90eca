// What a node hands down to its drawing and to its children: where, in what tint and how blended.
#pragma once

#include "engine/render/Geometry.h"

namespace qen {

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    OneMinusSourceAlpha,
    OneMinusDestinationColor,
};

/// Blend factors for colours that are already multiplied by their alpha, as all textures are.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const BlendFunc&) const = default;
};

constexpr BlendFunc BlendNormal{};
constexpr BlendFunc BlendAdditive{BlendFactor::One, BlendFactor::One};
constexpr BlendFunc BlendScreen{BlendFactor::OneMinusDestinationColor, BlendFactor::One};
constexpr BlendFunc BlendOpaque{BlendFactor::One, BlendFactor::Zero};

struct DrawState {
    Transform transform{1};
    Color color;
    /// From 0 to 1.
    float alpha = 1;
    BlendFunc blend;
};

} // namespace qen
