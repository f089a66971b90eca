// Random play, to shake out what nobody thought of trying.
#include "engine/io/Log.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

namespace qen::drive::steps {
namespace {

/// Out of a hundred moves; the rest are taps on live widgets.
constexpr int BlindTaps = 10;
constexpr int Drags = 10;
constexpr int Waits = 10;

int below(Driver& driver, std::size_t limit)
{
    return static_cast<int>(driver.random()() % limit);
}

Vec2 anywhere(Driver& driver, const Rect& area = DesignArea)
{
    constexpr int Places = 1000;
    const Vec2 place{below(driver, Places), below(driver, Places)};
    return area.origin() + area.size().asVector() * place / static_cast<float>(Places);
}

Vec2 onALiveWidget(Driver& driver)
{
    std::vector<NodePtr> live = Stage::shownNodes();
    std::erase_if(live, [](const NodePtr& node) { return !node->isTouchEnabled() || !Stage::takesTap(node); });
    if (live.empty())
        return anywhere(driver);
    return anywhere(driver, live[below(driver, live.size())]->worldBounds().intersection(DesignArea));
}

/// The move as a line of a script, so that the log of a failed run can be played again by hand.
std::string nextMove(Driver& driver)
{
    const int choice = below(driver, 100);
    if (choice < Waits)
        return fmt::format("wait {}", below(driver, 30) / 10.0);
    if (choice < Waits + Drags) {
        const Vec2 from = onALiveWidget(driver);
        const Vec2 to = anywhere(driver);
        return fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
    }
    const Vec2 point = choice < Waits + Drags + BlindTaps ? anywhere(driver) : onALiveWidget(driver);
    return fmt::format("tap {:.0f} {:.0f}", point.x, point.y);
}

} // namespace

void monkey(Driver& driver, const Step& step)
{
    for (int left = step.integer(0); left > 0; --left) {
        const std::string move = nextMove(driver);
        Log::info("monkey: {}", move);
        driver.run(move);
    }
}

} // namespace qen::drive::steps
