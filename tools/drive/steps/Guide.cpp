// The step that does what the tutorial's guide points to.
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::drive::steps {
namespace {

constexpr auto Highlight = "guide_highlight";
/// The frame is drawn a little outside the rectangle that it means.
constexpr float LeastOverlap = 0.4F;

bool frames(const Rect& frame, const Rect& control)
{
    const Rect common = frame.intersection(control);
    const float larger = std::max(frame.width * frame.height, control.width * control.height);
    return control.contains(frame.center()) && common.width * common.height >= LeastOverlap * larger;
}

} // namespace

void follow(Driver& driver, const Step& step)
{
    driver.until(Highlight);
    const Rect frame = Stage::find(Highlight).front()->worldBounds();
    if (std::ranges::none_of(Stage::find(step.word(0)),
                             [&](const NodePtr& node) { return frames(frame, node->worldBounds()); }))
        throw Failure(fmt::format("the guide does not point at {}", step.word(0)));
    driver.tap(frame.center());
    driver.frame();
}

} // namespace qen::drive::steps
