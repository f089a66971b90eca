/*
 * Builds actions as closures in two stages: starting one yields a Seek, and the Seek then puts the
 * node where it belongs at a given time. The changes to a node go through tween(), which turns
 * seconds into progress. sequence, repeat and forever go through chain(), which starts a step when
 * its turn comes, while spawn starts its parts together. The progress of a run lives in its Seek,
 * which refers to the node without owning it and must not be called once the node is gone.
 */
#include "engine/action/Action.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qen {
namespace {

constexpr double Endless = std::numeric_limits<double>::infinity();

// A tween of no length, which chain() and spawn() seek just once, so the change happens once a
// run.
Action instant(std::function<void(Node&)> change)
{
    return tween(0, [change = std::move(change)](Node& node) { return [change, &node](float) { change(node); }; });
}

/// Plays `count` steps one after the other. A step that a long frame jumps over still starts and finishes.
Action chain(double duration, double count, std::function<const Action&(std::size_t)> stepAt)
{
    // The count is a double so that forever() can pass infinity. For a delay of 0.3 and a move of
    // 0.2, a first call at 0.35 finishes the delay, starts the move and seeks it to 0.05.
    return {duration, [=](Action::Run run) -> Action::Seek {
                return [=, index = std::size_t(), stepStart = 0.0, seek = Action::Seek()](double seconds) mutable {
                    // stopped is a reference, so this copy of run notices when a callback in one
                    // step stops the run, and the next step does not start.
                    for (; static_cast<double>(index) < count && !run.stopped; ++index) {
                        const Action& step = stepAt(index);
                        if (!seek)
                            seek = step.start(run);
                        // Once the whole duration is reached each remaining step is finished, even
                        // if the summed step times round to slightly more. An easing may bring the
                        // time back before this step's start; finished steps are not undone, so
                        // the step waits at 0.
                        if (seconds < duration && seconds < stepStart + step.duration())
                            return seek(std::max(0.0, seconds - stepStart));
                        // Emptied so that the next round of the loop starts the next step afresh.
                        std::exchange(seek, nullptr)(step.duration());
                        stepStart += step.duration();
                    }
                };
            }};
}

} // namespace

Action::Action(double duration, Start start)
    : m_duration(std::max(0.0, duration)), m_start(std::make_shared<const Start>(std::move(start)))
{
}

Action Action::eased(Easing curve) const
{
    return {m_duration, [inner = *this, curve = std::move(curve)](Run run) -> Seek {
                return [seek = inner.start(run), curve, whole = inner.duration()](double seconds) {
                    // The end bypasses the curve, which lands the action exactly and avoids
                    // dividing by zero when it has no length. With Ease::in(), 0.1 of 0.2 seconds
                    // becomes 0.2 * 0.25 = 0.05.
                    seek(seconds >= whole ? whole : whole * curve(static_cast<float>(seconds / whole)));
                };
            }};
}

Action tween(float seconds, std::function<Tween(Node&)> begin)
{
    return {seconds, [seconds, begin = std::move(begin)](Action::Run run) -> Action::Seek {
                return [seconds, apply = begin(run.node)](double now) {
                    // Without a length there is nothing to divide by, so the change goes straight
                    // to its end.
                    apply(seconds > 0 ? static_cast<float>(now / seconds) : 1);
                };
            }};
}

Action moveTo(float seconds, Vec2 position)
{
    return tween(seconds, [position](Node& node) {
        return [&node, position, from = node.position()](float t) { node.setPosition(from * (1 - t) + position * t); };
    });
}

Action moveBy(float seconds, Vec2 distance)
{
    return tween(seconds, [distance](Node& node) {
        // Measured from the start, less what others did, so that an endless bobbing does not drift by rounding.
        return [&node, distance, from = node.position(), last = node.position()](float t) mutable {
            // With a distance of 40, half way sets 20. If something else then moves the node to
            // 25, the start shifts by 5 and the end becomes 45. Two moveBy at once add up the same
            // way.
            from += node.position() - last;
            node.setPosition(from + distance * t);
            last = node.position();
        };
    });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            const float s = 1 - t;
            // The cubic Bernstein form with 3st factored out. Half way, the four points weigh 1/8,
            // 3/8, 3/8 and 1/8.
            node.setPosition(from * (s * s * s) + (control1 * s + control2 * t) * (3 * s * t) + position * (t * t * t));
        };
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, fromX = node.scaleX(), fromY = node.scaleY()](float t) {
            node.setScale(std::lerp(fromX, scaleX, t), std::lerp(fromY, scaleY, t));
        };
    });
}

Action rotateTo(float seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        // Blends the plain numbers and does not look for the shorter way: from 350 to 10 it turns
        // back through 340 degrees.
        return [=, &node, from = node.rotation()](float t) { node.setRotation(std::lerp(from, degrees, t)); };
    });
}

Action rotateBy(float seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float seconds, int opacity)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.opacity()](float t) {
            // Rounded, not cut off: half way from 0 to 255 gives 128.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
        };
    });
}

Action fadeIn(float seconds)
{
    // The second fade reads its starting opacity when its turn comes, after the first has set 0.
    return sequence(fadeTo(0, 0), fadeTo(seconds, Opaque));
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.color()](float t) { node.setColor(mix(from, color, t)); };
    });
}

Action delay(float seconds)
{
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback)
{
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action place(Vec2 position)
{
    return moveTo(0, position);
}

Action show()
{
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps)
{
    double duration = 0;
    for (const Action& step : steps)
        duration += step.duration();
    const auto count = static_cast<double>(steps.size());
    // The lambda owns the steps, so the references it returns stay valid while the chain holds it.
    return chain(duration, count, [steps = std::move(steps)](std::size_t i) -> const Action& { return steps[i]; });
}

Action spawn(std::vector<Action> parts)
{
    double duration = 0;
    for (const Action& part : parts)
        duration = std::max(duration, part.duration());

    return {duration, [duration, parts = std::move(parts)](Action::Run run) -> Action::Seek {
                std::vector<std::pair<double, Action::Seek>> running;
                // Parts start before any is sought, so tweens among them read the node as it was
                // before the spawn moved it.
                for (const Action& part : parts)
                    running.emplace_back(part.duration(), part.start(run));
                return [=](double seconds) mutable {
                    for (auto& [length, seek] : running) {
                        // An empty seek is a part already finished. stopped is read again for each
                        // part, since the one before may have ended the run.
                        if (!seek || run.stopped)
                            continue;
                        // The longest parts follow an easing past their end and back; the others finish once.
                        if (seconds < length || (length == duration && length > 0))
                            seek(seconds);
                        else
                            std::exchange(seek, nullptr)(length);
                    }
                };
            }};
}

Action repeat(Action action, int times)
{
    // Zero or fewer times gives an action without length that runs no step.
    const double duration = action.duration() * times;
    return chain(duration, times, [action = std::move(action)](std::size_t) -> const Action& { return action; });
}

Action forever(Action action)
{
    constexpr float OneFrame = 1.0F / 60;
    // Without length, the rounds would never use up the frame's time and chain() would not return.
    // The delay makes each round last a frame.
    if (action.duration() <= 0)
        action = sequence(action, delay(OneFrame));
    // Time left over carries into the next round: half a second into an action of 0.2 seconds, two
    // rounds are done and the third stands at 0.1.
    return chain(Endless, Endless, [action = std::move(action)](std::size_t) -> const Action& { return action; });
}

} // namespace qen
