/*
 * Builds two tweens that keep their own state for each run. The count reads the number on the node
 * when it starts and adds a whole step per call, while the shake remembers the starting position
 * and sets each offset from there.
 */
#include "common_widget/CustomActions.h"

#include "engine/scene/DigitLabel.h"
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qen {
namespace {

constexpr double StepsPerSecond = 60;

Node& counterOf(Node& node)
{
    const bool showsText = dynamic_cast<Label*>(&node) || dynamic_cast<DigitLabel*>(&node);
    return showsText || node.children().empty() ? node : *node.children().front();
}

void showNumber(Node& counter, std::int64_t number)
{
    if (auto* digits = dynamic_cast<DigitLabel*>(&counter))
        digits->setText(std::to_string(number));
    else if (auto* label = dynamic_cast<Label*>(&counter))
        label->setText(std::to_string(number));
}

/// Between -1 and 1.
float jitter()
{
    // lrand48 gives 0 to 2^31 - 1, so the scaled value runs from 0 to just under 2 before 1 is
    // taken off.
    return static_cast<float>(std::ldexp(static_cast<double>(lrand48()), -30) - 1);
}

} // namespace

Action CountAction::create(float seconds, int target)
{
    return createWithTime(seconds, 0, target);
}

Action CountAction::createWithTime(float seconds, int from, int target)
{
    const double steps = std::max(seconds * StepsPerSecond, 1.0);
    // Rounded down, so the count tends to lag and the last call makes up the rest: 0 to 90 in one
    // second gives a step of 1, not 1.5.
    const auto step = static_cast<std::int64_t>(std::floor((static_cast<double>(target) - from) / steps));
    return tween(seconds, [step, target](Node& node) {
        const std::int64_t shown = std::atoi(counterOf(node).shownText().c_str());
        return [&node, step, target, current = shown](float progress) mutable {
            // A number already at or above the target stands still until the end and is then set
            // to the target.
            if (current >= target && progress < 1)
                return;
            current = progress < 1 ? std::min<std::int64_t>(current + step, target) : target;
            showNumber(counterOf(node), current);
        };
    });
}

Action CustomShaky::create(float seconds, float strength)
{
    return createWithStrength(seconds, strength, strength);
}

Action CustomShaky::createWithStrength(float seconds, float strengthX, float strengthY)
{
    return tween(seconds, [strengthX, strengthY](Node& node) {
        return [&node, strengthX, strengthY, start = node.position()](float progress) {
            const Vec2 offset{jitter() * strengthX, jitter() * strengthY};
            // Offsets are added to the stored start, not to the last position, so the node does
            // not drift.
            node.setPosition(progress < 1 ? start + offset * progress : start);
        };
    });
}

} // namespace qen
