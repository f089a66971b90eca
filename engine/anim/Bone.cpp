/*
 * Reads a tree of bones from JSON and draws it for a given moment. Parsing lays out each bone's
 * copies in advance and takes in a movement named by "use" through the armature cache. Drawing
 * turns the parent's time into the bone's own time for each copy, then draws the picture, the used
 * movement and the child bones with that own time. Speeds therefore multiply down the tree, and a
 * parent that repeats restarts its children too.
 */
#include "engine/anim/Bone.h"

#include "engine/anim/ArmatureCache.h"
#include "engine/render/Renderer.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <random>

namespace qen {
namespace {

std::vector<BoneCopy> readCopies(JsonView copies, float delay)
{
    // The same dice at every load: a scatter looks as it did to its author.
    std::mt19937 dice(static_cast<unsigned>(copies["seed"].asInt()));
    // Lies between -limit and limit: a remainder of 1500 with a limit of 10 gives 5. Four rolls
    // are made for each copy even when a limit is 0, so changing one limit leaves the other rolls
    // as they were.
    const auto upTo = [&](float limit) { return limit * (static_cast<float>(dice() % 2001) / 1000 - 1); };
    const std::vector<Color> colors = readColors(copies["colors"]);
    const Vec2 scatter = readPair(copies["scatter"]);

    std::vector<BoneCopy> result;
    // The default of one matters: a bone is drawn once for each entry here, so a bone without
    // "copies" still needs one.
    for (int index = 0; index < copies["count"].asInt(1); ++index) {
        const auto nth = static_cast<float>(index);
        const Vec2 position =
            readPair(copies["at"]) + readPair(copies["step"]) * nth + Vec2{upTo(scatter.x), upTo(scatter.y)};
        const float degrees = copies["turn"].asFloat() * nth + upTo(copies["wobble"].asFloat());
        const float size = 1 + copies["grow"].asFloat() * nth + upTo(copies["vary"].asFloat());
        const float side = copies["mirror"].asBool() && index % 2 == 1 ? -1 : 1;
        result.push_back({placement(position, degrees, {size * side, size}), delay + copies["stagger"].asFloat() * nth,
                          colors.empty() ? std::nullopt : std::optional(colors[result.size() % colors.size()])});
    }
    return result;
}

/// The movement named "armature/movement" as a bone that lasts or repeats as that movement does.
std::shared_ptr<const Bone> readUsed(const std::string& path)
{
    const std::size_t slash = path.find('/');
    const auto movement = ArmatureCache::getInstance().movement(
        path.substr(0, slash), slash == std::string::npos ? "" : path.substr(slash + 1));
    // Copied, because the movement in the cache is shared and constant while the length must be
    // set on the bone. A looping movement of 0.8 seconds gets a period of 0.8, so at 2.0 it shows
    // its moment 0.4.
    auto bone = std::make_shared<Bone>(movement->root);
    (movement->loops ? bone->period : bone->life) = movement->length;
    return bone;
}

void drawPose(const Bone& bone, Renderer& renderer, DrawState state, Color tint, float time)
{
    const Keyframes& tracks = bone.tracks;
    const Vec2 scale = tracks.scale.at(time, {1, 1});
    state.alpha *= tracks.opacity.at(time, Opaque) / Opaque;
    if (state.alpha <= 0 || scale.x == 0 || scale.y == 0)
        return;
    state.transform *= placement(tracks.positionAt(time), tracks.rotation.at(time), scale);
    state.blend = bone.blend.value_or(state.blend);
    // A colour track replaces the inherited tint. The tint is handed down apart from state.color
    // and multiplied in just for the picture, so it does not pile up from bone to bone.
    tint = tracks.color.at(time, tint);

    if (const Picture* picture = tracks.picture.at(time))
        drawAnchored(renderer, *picture, bone.anchor, {state.transform, state.color * tint, state.alpha, state.blend});
    if (bone.used)
        bone.used->draw(renderer, state, tint, time);
    for (const Bone& child : bone.bones)
        child.draw(renderer, state, tint, time);
}

} // namespace

Bone Bone::parse(JsonView object)
{
    Bone bone;
    bone.tracks = Keyframes::parse(object);
    bone.anchor = readPair(object["anchor"], bone.anchor);
    bone.blend = readBlend(object["blend"]);
    bone.speed = object["speed"].asFloat(bone.speed);
    bone.period = object["period"].asFloat();
    bone.life = object["life"].asFloat(bone.life);
    bone.copies = readCopies(object["copies"], object["delay"].asFloat());
    // Tested first, since readUsed looks up whatever path it is given, even an empty one.
    if (object.has("use"))
        bone.used = readUsed(object["use"].asString());
    for (const JsonView child : object["bones"])
        bone.bones.push_back(parse(child));
    return bone;
}

void Bone::draw(Renderer& renderer, const DrawState& parent, Color tint, float time) const
{
    for (const BoneCopy& copy : copies) {
        const float sinceStart = (time - copy.delay) * speed;
        // At time 1.5 with delay 0.5 and speed 2, two seconds have passed; a period of 0.75 makes
        // that 0.5. The remainder is not negative, so a delay shifts the phase of a repeating bone
        // instead of hiding it at first. Life is compared after the wrap: period 1 and life 0.2
        // show the bone for the first fifth of each round.
        const float ownTime = period > 0 ? glm::mod(sinceStart, period) : sinceStart;
        if (ownTime < 0 || ownTime > life)
            continue;
        DrawState state = parent;
        state.transform *= copy.place;
        drawPose(*this, renderer, state, copy.tint.value_or(tint), ownTime);
    }
}

Transform placement(Vec2 position, float degrees, Vec2 scale)
{
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // Written column by column. At 90 degrees and scale 2, the point (0, 1) goes to (2, 0) before
    // the move.
    return {cosine * scale.x, -sine * scale.x, 0, sine * scale.y, cosine * scale.y, 0, position.x, position.y, 1};
}

std::optional<BlendFunc> readBlend(JsonView value)
{
    const std::string name = value.asString();
    if (name == "add")
        return BlendAdditive;
    if (name == "screen")
        return BlendScreen;
    // "normal" differs from nothing: it ends an additive blend set by a parent bone, while nothing
    // inherits it.
    return name == "normal" ? std::optional(BlendNormal) : std::nullopt;
}

void drawAnchored(Renderer& renderer, const Picture& picture, Vec2 anchor, const DrawState& state)
{
    const auto [width, height] = picture.size;
    renderer.drawPicture(picture, {-anchor.x * width, -anchor.y * height, width, height}, state);
}

} // namespace qen
