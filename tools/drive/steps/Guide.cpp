// The step that does what the tutorial's guide points to.
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::drive::steps {
namespace {

constexpr auto Highlight = "guide_highlight";
/// The frame is drawn a little outside the rectangle that it means, and may take in the control's caption: it frames a
/// control that lies nearly all inside it and fills a fair part of it.
constexpr float LeastInside = 0.8F;
constexpr float MostFrameToControl = 4;

bool frames(const Rect& frame, const Rect& control)
{
    const Rect common = frame.intersection(control);
    const float controlArea = control.width * control.height;
    return control.contains(frame.center()) && common.width * common.height >= LeastInside * controlArea &&
           frame.width * frame.height <= MostFrameToControl * controlArea;
}

} // namespace

void follow(Driver& driver, const Step& step)
{
    driver.until(Highlight);
    const Rect frame = Stage::find(Highlight).front()->worldBounds();
    if (std::ranges::none_of(Stage::find(step.word(0)),
                             [&](const NodePtr& node) { return frames(frame, node->worldBounds()); }))
        throw Failure(fmt::format("the guide does not point at {}", step.word(0)));
    if (driver.lintsViews)
        lint(driver, step);
    driver.tap(frame.center());
    driver.frame();
}

} // namespace qen::drive::steps
