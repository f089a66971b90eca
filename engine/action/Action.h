// Actions change a node over time. An Action only describes the change, so one may run on any number of nodes:
//
//     icon->runAction(sequence(delay(0.3F), moveBy(0.2F, {0, 40}).eased(Ease::backOut), removeSelf()));
#pragma once

#include "engine/action/Easing.h"
#include "engine/render/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace qen {

class Node;

class Action {
public:
    /// One run of an action on one node.
    struct Run {
        Node& node;
        /// Becomes true when a callback stops the run; what was still due in that frame is then dropped.
        const bool& stopped;
    };
    /// Brings the node to where it should be after so many seconds. The last call is with the whole duration.
    using Seek = std::function<void(double seconds)>;
    using Start = std::function<Seek(Run)>;

    Action(double duration, Start start);

    double duration() const { return m_duration; }
    Seek start(Run run) const { return (*m_start)(run); }

    Action eased(Easing curve) const;

private:
    double m_duration;
    std::shared_ptr<const Start> m_start;
};

/// Takes the progress from 0 to 1; an easing may carry it a little beyond.
using Tween = std::function<void(float progress)>;
/// An action of your own: `begin` looks at the node when the action's turn comes and says how to change it.
Action tween(float seconds, std::function<Tween(Node&)> begin);

Action moveTo(float seconds, Vec2 position);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 distance);
/// Along a cubic curve with those two control points.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
/// From transparent to opaque.
Action fadeIn(float seconds);
/// From the present opacity to transparent.
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
/// All at once, for as long as the longest.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

template <typename... More>
Action sequence(Action first, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <typename... More>
Action spawn(Action first, More... more)
{
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}

} // namespace qen
