// A part of an armature's movement: perhaps a picture, tracks that move it, and the bones that move with it. Bones
// hold no state. They are drawn for a moment in time, so that any number of armatures share them.
#pragma once

#include "engine/anim/Keyframes.h"
#include "engine/render/DrawState.h"

#include <limits>
#include <memory>
#include <optional>

namespace qen {

class Renderer;

/// Where and when one copy of a bone is shown.
struct BoneCopy {
    Transform place{1};
    float delay = 0;
    std::optional<Color> tint;
};

struct Bone {
    static Bone parse(JsonView object);

    /// `tint` is the colour of a bone that has none of its own.
    void draw(Renderer& renderer, const DrawState& parent, Color tint, float time) const;

    Keyframes tracks;
    Vec2 anchor{0.5F, 0.5F};
    std::optional<BlendFunc> blend;
    float speed = 1;
    /// The bone's own time starts again after so many seconds; 0 for never.
    float period = 0;
    /// The bone is hidden after so many seconds of its own time.
    float life = std::numeric_limits<float>::infinity();
    std::vector<BoneCopy> copies;
    std::vector<Bone> bones;
    /// Another movement, shown as a part of this bone.
    std::shared_ptr<const Bone> used;
};

/// Scales, then turns clockwise, then moves.
Transform placement(Vec2 position, float degrees, Vec2 scale);
/// Reads "add", "screen" or "normal"; nothing for anything else.
std::optional<BlendFunc> readBlend(JsonView value);
/// Draws the picture at its own size, with `anchor` (a share of that size) on the origin.
void drawAnchored(Renderer& renderer, const Picture& picture, Vec2 anchor, const DrawState& state);

} // namespace qen
