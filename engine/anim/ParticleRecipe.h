// What a particle file says: how many particles are born, where, and what becomes of each. See docs/animations.md.
#pragma once

#include "engine/anim/Keyframes.h"
#include "engine/render/DrawState.h"

#include <optional>
#include <string_view>

namespace qen {

struct ParticleRecipe {
    /// The lowest and the highest value, between which each particle draws its own.
    using Range = Vec2;

    /// Reads a packaged property list once. One that is absent or damaged is logged and emits nothing.
    static const ParticleRecipe& named(std::string_view file);
    static ParticleRecipe parse(JsonView object);

    /// Particles at the start, and particles a second for `duration` seconds.
    int burst = 0;
    float rate = 0;
    float duration = 0;

    /// How far from the origin a particle may be born, to each side.
    Vec2 area{};
    /// Degrees, clockwise from straight up.
    Range direction{};
    /// How far along its direction a particle starts.
    Range radius{};
    Range speed{};
    Range life{};
    Range size{};
    /// Degrees a second.
    Range spin{};
    Vec2 gravity{};
    std::vector<Color> colors;
    /// Whether particles stay behind when the emitter moves.
    bool trails = false;
    std::optional<BlendFunc> blend;
    /// A particle's look, from its birth at 0 to its end at 1.
    Keyframes overLife;
};

} // namespace qen
