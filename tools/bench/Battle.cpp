// What a frame of a battle costs: the densest chart, played perfectly from the intro to the win.
#include "core/download/Unzip.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/support/Fight.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/bench/Bench.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace qen::bench {
namespace {

constexpr int FirstStage = 60000001;
/// Rasterising every frame would take minutes and tell no more.
constexpr int RasterisedEvery = 7;

// Unpacks the chart and divides its note count by the time of its last record, so silence before
// the first note lowers the density. A chart that cannot be read throws.
double notesPerSecond(const std::string& chartName)
{
    const TemporaryDirectory directory;
    unzip(fmt::format("{}served/songs/{}.zip", Files::installDir(), chartName), directory.path(), chartName,
          FileKind::Chart);
    const Chart chart = readChart(directory.path() + chartName + ".notes").value();
    return static_cast<float>(chart.noteCount.getInt()) / chart.records.back().time();
}

void setUpHardestFight(drive::Driver& driver)
{
    const auto& stages = tables().m_pointNormalMap;
    const PointBase& densest =
        *std::ranges::max_element(stages, {}, [](const PointBase& stage) { return notesPerSecond(stage.songKeyId); });
    // Prepares the first stage whatever the densest one is; only the song is then taken from the
    // densest, and the monster's strength is set by hand.
    drive::prepareFight(driver, FirstStage);

    // Strong enough to show its round skill and both skills, weak enough to fall before the last round.
    LevelInfo& level = player().m_levelInfo;
    level.songId = densest.songId;
    level.songKeyId = densest.songKeyId;
    // Tied to the player's attack, so the fight keeps its proportions when the profile changes: an
    // attack of 200 gives 6000 hit points.
    level.monster.hp = level.monster.baseHp = player().m_playerInfo.atk * 30;
    level.monster.hasSkill = true;
    level.monster.skill = {.rem = level.monster.rem, .name = level.monster.name};
    level.monster.roundSkill = {.triggerRound = RoundSkill::bitOf(2),
                                .effectType = static_cast<std::uint32_t>(RoundEffect::BlocksPhysical),
                                .removeType = RoundSkill::RemoveType::HitCount,
                                .removeValue = 40};
}

/// The time for which this thread ran, which leaves out what other programs took from it meanwhile.
double cpuMillisecondsOf(const std::function<void()>& work)
{
    // Seconds and nanoseconds both become milliseconds: 2 s and 5,000,000 ns make 2005. Work
    // handed to other threads is not counted.
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

// Takes a copy, made before the clock starts, so the recorded frame stays untouched and copying is
// not timed.
double rasterise(Renderer renderer)
{
    return millisecondsOf([&] {
        renderer.submit();
        // Waits until GL has carried out the commands; otherwise the time might cover little more
        // than queueing them. Real time is used because drawing need not happen on this thread.
        glFinish();
    });
}

// The yardstick for a frame: the battle's own background drawn once, half transparent, over the
// whole design area.
Renderer oneBlendedLayer()
{
    Renderer renderer;
    renderer.begin(Director::getInstance().view());
    renderer.drawPicture(TextureCache::getInstance().picture(player().m_levelInfo.backgroundImg + ".jpg"), DesignArea,
                         {.alpha = 0.5F});
    return renderer;
}

Figures measureBattle()
{
    const TemporaryDirectory directory;
    drive::Driver driver({.dataDir = directory.path(), .profile = server::Profile::Veteran});
    driver.run("login");
    // Follows the login, and precedes startFight so that the battle begins with the changed level.
    setUpHardestFight(driver);
    scenes().registerScene("AccountScene", make<GameLayer>(), false);
    drive::startFight(driver);

    drive::LanePlayer fingers(driver);
    std::vector<double> cpu;
    std::vector<double> frames;
    std::vector<double> layers;
    int drawCalls = 0;
    while (drive::runningBattle()) {
        if (scenes().hasPopup())
            throw std::runtime_error("a pop-up stopped the battle:\n" + driver.log().lastLines(20));
        const Renderer* frame = nullptr;
        // Touches, game logic and recording count as the frame's processor time; rasterising is
        // measured apart.
        cpu.push_back(cpuMillisecondsOf([&] {
            fingers.touch();
            driver.frame();
            frame = &Director::getInstance().record();
        }));
        drawCalls = std::max(drawCalls, frame->drawCalls());
        if (cpu.size() % RasterisedEvery == 0) {
            // The layer is timed right after the frame, so both meet much the same load on the
            // machine.
            frames.push_back(cpu.back() + rasterise(*frame));
            layers.push_back(rasterise(oneBlendedLayer()));
        }
    }
    // The last figure is a ratio of medians, which makes it depend less on the machine's speed: 12
    // ms for a frame against 3 ms for a layer gives 4, within the budget of 6.
    return {{"battle_cpu_p99_ms", percentile(cpu, 0.99), 0.5},
            {"battle_draw_calls", static_cast<double>(drawCalls), 40},
            {"battle_frame_over_layer", percentile(frames, 0.5) / percentile(layers, 0.5), 6}};
}

const Measurement battleMeasurement("battle", measureBattle);

} // namespace
} // namespace qen::bench
