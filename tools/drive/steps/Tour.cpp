// The steps of a tour through the screens.
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::drive::steps {

// Views screens one by one and then checks which are left. Each view adds its screen to a set on
// the driver, and unviewed subtracts that set from the stage's screen names, so it belongs after
// the views it is to count.
void view(Driver& driver, const Step& step)
{
    constexpr float LongestWait = 150;
    constexpr float SettlingTime = 1;
    const std::string& screen = step.word(0);
    driver.until(screen, LongestWait);
    driver.wait(step.number(1, SettlingTime));
    // The screen may have given way to another while it settled, and then it must not count as
    // viewed.
    driver.until(screen, 0);

    driver.screensViewed.insert(screen);
    if (driver.lintsViews)
        lint(driver, step);
    const std::string file = fmt::format("{}/{}.png", driver.shotsDir, screen);
    if (!driver.shotsDir.empty() && !Director::getInstance().screenshot().savePng(file))
        throw Failure(fmt::format("cannot write {}", file));
}

void unviewed(Driver& driver, const Step& step)
{
    std::vector<std::string> left = Stage::screenNames();
    std::erase_if(left, [&](const std::string& screen) { return driver.screensViewed.contains(screen); });
    std::ranges::sort(left);
    // The names are sorted and joined by single spaces, so the step must list them in that order:
    // B and A left over read as `A B`.
    if (const std::string names = fmt::format("{}", fmt::join(left, " ")); names != step.text(0))
        throw Failure("the screens not viewed are " + names);
}

} // namespace qen::drive::steps
