// The step that does what the tutorial's guide points to.
#include "hub/guide/GuideView.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace qen::drive::steps {
namespace {

constexpr auto Highlight = "guide_highlight";
/// The rectangle of a step is the part of the screen that takes its tap, so it must take in the whole control: less
/// than this short of an edge is rounding.
constexpr float Rounding = 1.5F;
/// And it may reach this far beyond the control, to its glow or its caption, but no further, where a tap would miss.
constexpr float FarthestBeyond = 10;
/// How far inside the control's corner the step taps, where a finger at its edge would land.
constexpr float EdgeInset = 3;

const GuideView* guideView()
{
    for (const NodePtr& node : Stage::shownNodes())
        if (const auto* view = dynamic_cast<const GuideView*>(node.get()))
            return view;
    return nullptr;
}

/// How the step's rectangle misses the control, or nothing when it fits.
std::string misfit(const Rect& area, const Rect& control)
{
    const std::array<std::pair<const char*, float>, 4> beyond{{{"left", control.x - area.x},
                                                               {"bottom", control.y - area.y},
                                                               {"right", area.right() - control.right()},
                                                               {"top", area.top() - control.top()}}};
    std::vector<std::string> misses;
    for (const auto& [side, by] : beyond)
        if (by < -Rounding)
            misses.push_back(fmt::format("leaves {:.0f} points out at the {}", -by, side));
        else if (by > FarthestBeyond)
            misses.push_back(fmt::format("reaches {:.0f} points beyond the {}", by, side));
    return fmt::format("{}", fmt::join(misses, ", "));
}

std::string describe(const Rect& rect)
{
    return fmt::format("{:.0f}..{:.0f} x {:.0f}..{:.0f}", rect.x, rect.right(), rect.y, rect.top());
}

} // namespace

void follow(Driver& driver, const Step& step)
{
    driver.until(Highlight);
    const GuideView* guide = guideView();
    const Rect area = guide ? guide->highlightOnScreen() : Rect{};
    const std::vector<NodePtr> named = Stage::find(step.word(0));
    if (named.empty())
        throw Failure(fmt::format("the guide points at {} while {} is not shown", describe(area), step.word(0)));
    // Of several matches, the one that the step comes nearest to.
    const auto distance = [&](const NodePtr& node) {
        const Rect bounds = node->worldBounds();
        return std::abs(bounds.x - area.x) + std::abs(bounds.y - area.y) + std::abs(bounds.right() - area.right()) +
               std::abs(bounds.top() - area.top());
    };
    const NodePtr control = *std::ranges::min_element(named, {}, distance);
    const Rect bounds = control->worldBounds();
    if (const std::string miss = misfit(area, bounds); !miss.empty())
        throw Failure(fmt::format("the guide's {} does not fit {} at {}: it {}", describe(area), step.word(0),
                                  describe(bounds), miss));
    if (driver.lintsViews)
        lint(driver, step);
    // Near the control's corner, as a finger at its edge would: the whole control takes the step's tap.
    driver.tap({bounds.x + EdgeInset, bounds.y + EdgeInset});
    driver.frame();
}

} // namespace qen::drive::steps
