// The part of Widget that plays the timelines of its layout file.
#include "engine/anim/Keyframes.h"
#include "engine/io/Log.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace qen {
namespace {

constexpr std::string_view LoopMember = "loop";

// The target is weak, so a running timeline does not keep a removed widget alive; pose() skips one
// that is gone.
struct Motion {
    std::weak_ptr<Node> target;
    Keyframes keyframes;
    Vec2 rest{};
};

// Playing and stopping must build the same key, or stopTimeline() would not find the action.
std::string actionKey(std::string_view timeline)
{
    return "timeline " + std::string(timeline);
}

void pose(const std::vector<Motion>& motions, float time)
{
    for (const Motion& motion : motions)
        if (const NodePtr target = motion.target.lock())
            motion.keyframes.apply(*target, time, motion.rest);
}

} // namespace

void Widget::playTimeline(std::string_view name, float speed, Callback onEnd)
{
    const JsonView timeline = m_spec ? JsonView(*m_spec)["timelines"][name] : JsonView();
    if (!timeline.isObject())
        Log::missing("timeline", name);

    std::vector<Motion> motions;
    float duration = 0;
    for (const auto& path : timeline.keys()) {
        if (path == LoopMember)
            continue;
        Node& target = node(path);
        // A replay starts from where the widget stood before any timeline moved it.
        const Vec2 rest = m_restPositions.try_emplace(path, target.position()).first->second;
        motions.push_back({share(target), Keyframes::parse(timeline[path]), rest});
        duration = std::max(duration, motions.back().keyframes.duration());
    }
    // Posed at once, so that the starting pose does not wait for the action's first step.
    pose(motions, 0);

    // Only the action's length is scaled, not the keyframe times: a 2 second timeline at speed 2
    // runs for 1 second, and at progress 0.5 it is posed at time 1.
    const Action once = tween(duration / speed, [motions, duration](Node&) {
        return [motions, duration](float progress) { pose(motions, progress * duration); };
    });
    // A loop of zero length would repeat without taking any time, so it goes the other way and is
    // played once. A loop has no end, so onEnd is not called for it.
    if (timeline[LoopMember].asBool() && duration > 0)
        runAction(forever(once), actionKey(name));
    else
        runAction(onEnd ? sequence(once, call(std::move(onEnd))) : once, actionKey(name));
}

void Widget::stopTimeline(std::string_view name)
{
    stopAction(actionKey(name));
}

} // namespace qen
