/*
 * Runs the game inside this process, on a clock that moves only as the driver tells it to. Waits,
 * taps and drags all pass their time through frame(), which lets transfers finish, advances the
 * clock by one fixed step and ticks the game once. What a script sees thus depends on counted
 * frames rather than on the speed of the machine. Real time is measured only for the work handed
 * to onFrame.
 */
#include "tools/drive/Driver.h"

#include "app/AppDelegate.h"
#include "core/platform/LoginData.h"
#include "data/Deployment.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "engine/net/Transfers.h"
#include "engine/scene/Director.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace qen::drive {
namespace {

/// Wednesday 15 January 2025, 10:00 in the game's time zone, UTC+8.
constexpr std::int64_t StartOfTimeMs = 1'736'906'400'000;
// Has to match Director::FrameInterval, or the clock and the game's ticks drift apart.
constexpr std::chrono::microseconds FrameTime{16'667};
/// Out of the way of the fingers that a script names.
constexpr int OwnFinger = 100;

// Rounds to the nearest frame, so less than half a frame is none: wait() then does nothing and
// waitUntil() checks just once.
int framesIn(float seconds)
{
    return static_cast<int>(std::lround(seconds / Director::FrameInterval));
}

NodePtr firstTappable(std::string_view name)
{
    const auto found = Stage::find(name);
    const auto tappable = std::ranges::find_if(found, Stage::takesTap);
    return tappable == found.end() ? nullptr : *tappable;
}

} // namespace

// A driver started again on the same data folder goes on from the stored time instead of going
// back to the start.
Driver::SimulatedTime::SimulatedTime(const std::string& dataDir) : file(dataDir + "/driver-clock")
{
    const auto stored = Files::read(file);
    Clock::simulate(stored ? std::atoll(stored->c_str()) : StartOfTimeMs);
}

void Driver::SimulatedTime::store() const
{
    constexpr int TimeToRestartMs = 1000;
    Files::write(file, std::to_string(Clock::wallMs() + TimeToRestartMs));
}

Driver::Driver(const LaunchOptions& options)
    : m_time(options.dataDir), m_context(options.size.value_or(DesignSize)), m_host(options.seed),
      m_game(options, m_host), m_random(options.seed)
{
    if (!m_context.isCurrent())
        throw Failure("no OpenGL ES 2 on this machine");
    AppDelegate::onSurfaceCreated(options.size.value_or(DesignSize));
    // Set after the launch, so the sequence starts at the same point for a given seed, whatever
    // the launch has drawn from it.
    srand48(static_cast<long>(options.seed));
}

void Driver::frame()
{
    Transfers::waitUntilIdle();
    // An armed proxy that is armed no longer has used its fault. The flag is cleared before the
    // throw, so that later frames can run.
    if (m_stopsAtFault && !m_proxy->isArmed()) {
        m_stopsAtFault = false;
        throw FaultHasStruck();
    }
    Clock::advance(FrameTime);
    m_speaker.pull();
    timed([] { Director::getInstance().tick(Director::FrameInterval); });
    m_log.failOnMissingAssets();
    // Covers the tick and the touches since the last frame, but not the wait for transfers. The
    // sum is reset even when nobody listens.
    if (const auto work = std::exchange(m_workInFrame, {}); onFrame)
        onFrame(work);
}

void Driver::timed(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    m_workInFrame += std::chrono::steady_clock::now() - start;
}

void Driver::wait(float seconds)
{
    for (int left = framesIn(seconds); left > 0; --left)
        frame();
}

bool Driver::waitUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is checked before every frame and once after the last, so one that already
    // holds costs no frame.
    for (int left = framesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        frame();
    }
    return true;
}

void Driver::until(std::string_view name, float seconds)
{
    if (!waitUntil([&] { return Stage::has(name); }, seconds))
        throw Failure(fmt::format("{} is not on stage after {} s", name, seconds));
}

void Driver::touch(TouchPhase phase, int finger, Vec2 point)
{
    // A game in the background is not on the screen.
    if (!Director::getInstance().isStopped())
        timed([&] { TouchDispatcher::getInstance().dispatch(phase, finger, point); });
}

void Driver::tap(Vec2 point)
{
    touch(TouchPhase::Began, OwnFinger, point);
    frame();
    touch(TouchPhase::Ended, OwnFinger, point);
    // One frame for the reply to what the tap has asked, one for the screen that the reply opens.
    frame();
    frame();
}

void Driver::tap(std::string_view name)
{
    constexpr float Still = 0.5F;
    // Some things never stop moving.
    int framesToSettle = framesIn(1);
    std::optional<Vec2> point;
    // Ready once the middle has moved less than half a unit between two looks: at y 100, 100.8 and
    // 101, the third look is the one that passes. A target that vanishes starts the comparison
    // afresh, and one that keeps moving for a second's worth of frames is tapped anyway.
    const auto isReady = [&] {
        const NodePtr target = firstTappable(name);
        const auto before = std::exchange(point, target ? std::optional(Stage::middleOf(*target)) : std::nullopt);
        return point && before && (glm::distance(*point, *before) < Still || --framesToSettle <= 0);
    };
    if (!waitUntil(isReady))
        throw Failure(fmt::format("{} {}", name, Stage::has(name) ? "takes no touches" : "is not on stage"));
    tap(*point);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds)
{
    const int frames = std::max(1, framesIn(seconds));
    touch(TouchPhase::Began, OwnFinger, from);
    // Each move follows a frame, so the game sees the finger go down first. Four frames give moves
    // to 25, 50, 75 and 100 per cent of the way.
    for (int done = 1; done <= frames; ++done) {
        frame();
        touch(TouchPhase::Moved, OwnFinger, glm::mix(from, to, static_cast<float>(done) / static_cast<float>(frames)));
    }
    touch(TouchPhase::Ended, OwnFinger, to);
    frame();
}

void Driver::run(const std::string& line)
{
    perform(*this, Step(line));
}

FaultyProxy& Driver::proxy()
{
    // The first call puts the proxy in front of the configured server, and the login data is
    // initialised again after the address has changed.
    if (!m_proxy) {
        std::string& address = Deployment::getInstance().serverAddress;
        address = m_proxy.emplace(address).url();
        LoginData::getInstance().init();
    }
    // A fault may be the end of this process.
    m_time.store();
    return *m_proxy;
}

void Driver::stopAt(const Fault& fault)
{
    // frame() needs both: the flag makes it watch the proxy for the moment the fault has struck.
    proxy().arm(fault);
    m_stopsAtFault = true;
}

void Driver::setServerAway(bool isAway)
{
    // Has no effect until proxy() has been called.
    if (m_proxy)
        m_proxy->setServerAway(isAway);
}

} // namespace qen::drive
