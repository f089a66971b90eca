// What the screens cost: the way to the first one, opening each of them, and the memory after all of them.
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "tests/support/Fight.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/bench/Bench.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <GLES2/gl2.h>
#include <sys/resource.h>

#include <cstdio>
#include <stdexcept>

namespace qen::bench {
namespace {

/// A whole run of the driver that draws the first login frame, so its exit is counted too.
Figures measureStart()
{
    const double ms = millisecondsOf([] {
        std::FILE* script = popen(fmt::format("exec '{}bin/qen-drive' -", Files::installDir()).c_str(), "w");
        if (!script || std::fputs("until LoginScene\nshot\n", script) < 0 || pclose(script) != 0)
            throw std::runtime_error("qen-drive did not reach the login screen");
    });
    return {{"start_ms", ms, 300}};
}

/// Times every opening of a hosted layer or pop-up but its first.
class OpeningWatch {
public:
    void onFrame(double workMs)
    {
        constexpr int RasterisedEvery = 120;
        /// The frame of the tap, and the two in which the server's replies fill the screen.
        constexpr int FramesOfAnOpening = 3;

        const double ms = workMs + millisecondsOf([] { Director::getInstance().record(); });
        if (++m_frames % RasterisedEvery == 0) {
            // Drawn to the end, as a presented frame is. Otherwise the rasteriser keeps the frame, and all that it
            // holds, until an upload into a texture that it reads makes an opening wait for it.
            Director::getInstance().draw();
            glFinish();
        }
        if (hasScreenReopened()) {
            m_framesLeft = FramesOfAnOpening;
            m_openingMs = 0;
        }
        if (m_framesLeft-- > 0)
            m_slowestMs = std::max(m_slowestMs, m_openingMs += ms);
    }

    double slowestMs() const { return m_slowestMs; }

private:
    bool hasScreenReopened()
    {
        std::set<std::string> shown;
        for (const NodePtr& node : drive::Stage::shownNodes())
            if (drive::Stage::isScreen(node) && node != scenes().getCurScene())
                shown.insert(node->name());
        const bool reopened = std::ranges::any_of(
            shown, [this](const std::string& name) { return !m_shown.contains(name) && m_everShown.contains(name); });
        m_everShown.insert(shown.begin(), shown.end());
        m_shown = std::move(shown);
        return reopened;
    }

    std::set<std::string> m_shown;
    std::set<std::string> m_everShown;
    int m_frames = 0;
    int m_framesLeft = 0;
    double m_openingMs = 0;
    double m_slowestMs = 0;
};

void playScript(drive::Driver& driver, const std::string& fragment)
{
    for (const drive::Step& step : drive::loadScript(QEN_JOURNEYS "/fragments/" + fragment))
        drive::perform(driver, step);
}

Figures measureScreens()
{
    /// Each tour has three battles.
    constexpr int FurtherBattles = 4;
    const TemporaryDirectory directory;
    drive::Driver driver({.dataDir = directory.path(), .profile = server::Profile::Veteran});
    OpeningWatch watch;
    driver.onFrame = [&](drive::Driver::Milliseconds work) { watch.onFrame(work.count()); };

    // Every area has a veteran of its own, so the same tour can be made again in the next one.
    for (const char* nextArea : {"tap cell_server_1/btn_select", "tap cell_server_2/btn_select"}) {
        driver.run("login");
        playScript(driver, "every_screen.journey");
        driver.run(nextArea);
        driver.run("tap btn_ok");
    }
    driver.run("login");
    for (int battle = 0; battle < FurtherBattles; ++battle) {
        playScript(driver, "enter_battle.journey");
        playScript(driver, "win_battle.journey");
        driver.run("tap ui_btn_home");
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {{"screen_open_max_ms", watch.slowestMs(), 10},
            {"peak_rss_mib", static_cast<double>(usage.ru_maxrss) / 1024, 330}};
}

const Measurement startMeasurement("start", measureStart);
const Measurement screensMeasurement("screens", measureScreens);

} // namespace
} // namespace qen::bench
