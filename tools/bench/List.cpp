// What a long list costs beside a short one: a frame of each while it scrolls, without rasterising.
#include "common_widget/list/ListView.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "tools/bench/Bench.h"

#include <cmath>
#include <stdexcept>

namespace qen::bench {
namespace {

constexpr int Rounds = 41;
/// One sweep goes as far as ten rows allow, and back.
constexpr int FramesPerSweep = 120;
constexpr float SweepLength = 500;

constexpr auto ListLayout = R"({"children": [
    {"name": "panel", "rect": [0, 100, 640, 620]},
    {"is": "row", "name": "row", "size": [608, 112], "children": [
        {"is": "icon", "at": [60, 56], "picture": "ui/coin.png"},
        {"is": "name", "name": "title", "at": [118, 83], "width": 300},
        {"is": "thin_cyan", "rect": [118, 18, 290, 14], "percent": 64},
        {"is": "button_gold", "at": [518, 56], "literal": "Claim"}]}]})";

double sweepMs(ListView& list, int rows)
{
    list.reload(rows);
    list.scrollToItem((rows - 10) / 2);
    const Vec2 start = list.contentOffset();
    return millisecondsOf([&] {
        for (int frame = 0; frame < FramesPerSweep; ++frame) {
            const float share = 1 - std::abs(1 - 2 * static_cast<float>(frame) / FramesPerSweep);
            list.setContentOffset(start + Vec2(0, share * SweepLength));
            Director::getInstance().tick(Director::FrameInterval);
            if (Director::getInstance().record().drawCalls() == 0)
                throw std::runtime_error("the list drew nothing");
        }
    });
}

Figures measureList()
{
    const OffscreenContext context;
    if (!context.isCurrent())
        throw std::runtime_error("there is no GL context");
    const auto scene = make<Scene>();
    const auto ui = scene->add<Layout>(LayoutLibrary::getInstance().describe(parseJson(ListLayout).value()));
    const auto fill = [](Widget& row, int index) { row.setText("title", "Task " + std::to_string(1000 + index)); };
    const auto list = addList(*ui, {.panel = "panel", .row = "row", .fill = fill});
    Director::getInstance().replaceScene(scene);
    Director::getInstance().tick(0);

    // Taken in turns, so that whatever else the machine does weighs on both alike.
    std::vector<double> ratios(Rounds);
    for (double& ratio : ratios)
        ratio = sweepMs(*list, 1000) / sweepMs(*list, 10);
    return {{"list_1000_over_10", percentile(ratios, 0.5), 1.1}};
}

const Measurement listMeasurement("list", measureList);

} // namespace
} // namespace qen::bench
