// The whole game without a display, on simulated time, and the fingers that play it. Steps are written with these
// operations; each throws Failure when the game does not do as expected, or reports a missing asset.
#pragma once

#include "desktop/standalone/DesktopHost.h"
#include "desktop/standalone/LaunchOptions.h"
#include "desktop/standalone/SilentSpeaker.h"
#include "desktop/standalone/StandaloneGame.h"
#include "engine/input/Touch.h"
#include "engine/render/OffscreenContext.h"
#include "tools/drive/GameLog.h"
#include "tools/drive/Script.h"
#include "tools/drive/faults/FaultyProxy.h"

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace qen::drive {

/// Thrown out of whatever step is under way; see Driver::stopAt().
struct FaultHasStruck {};

class Driver {
public:
    /// How long a step waits for what should be there by now.
    static constexpr float Patience = 10;

    /// Starts the game; the clock goes on from where the last run in the same data directory left it.
    explicit Driver(const LaunchOptions& options);

    /// Lets every transfer end, then a sixtieth of a second pass.
    void frame();
    void wait(float seconds);
    /// False if the time runs out first.
    bool waitUntil(const std::function<bool()>& condition, float seconds = Patience);
    /// Waits for a NAME of docs/driver.md to be on stage.
    void until(std::string_view name, float seconds = Patience);

    void touch(TouchPhase phase, int finger, Vec2 point);
    void tap(Vec2 point);
    /// Waits for the widget to take touches and to stand still.
    void tap(std::string_view name);
    void drag(Vec2 from, Vec2 to, float seconds);

    /// Runs one line of a script.
    void run(const std::string& line);

    /// From the first call on, the game reaches its server through this.
    FaultyProxy& proxy();
    /// Arms the fault. The frame that would hand its reply to the game throws FaultHasStruck instead.
    void stopAt(const Fault& fault);
    /// While the server is down or stalled, the calls that the proxy sees are none of a fault's business.
    void setServerAway(bool isAway);

    GameLog& log() { return m_log; }
    StandaloneGame& game() { return m_game; }
    /// The driver's own chance, which leaves the game's alone.
    std::mt19937& random() { return m_random; }

    using Milliseconds = std::chrono::duration<double, std::milli>;
    /// Hears after every frame how long the game itself took over its touches and its tick.
    std::function<void(Milliseconds work)> onFrame;
    /// The screens that `view` steps have looked at, and the folder for their pictures, if any are wanted.
    std::set<std::string> screensViewed;
    std::string shotsDir;
    /// Whether `view` and `follow` also run `lint` on the screen.
    bool lintsViews = false;

private:
    void timed(const std::function<void()>& work);

    /// Takes the clocks over before the game first reads them, and stores the wall clock when it goes.
    struct SimulatedTime {
        explicit SimulatedTime(const std::string& dataDir);
        ~SimulatedTime() { store(); }
        void store() const;

        std::string file;
    };

    GameLog m_log;
    SimulatedTime m_time;
    OffscreenContext m_context;
    DesktopHost m_host;
    StandaloneGame m_game;
    std::optional<FaultyProxy> m_proxy;
    bool m_stopsAtFault = false;
    SilentSpeaker m_speaker;
    std::mt19937 m_random;
    Milliseconds m_workInFrame{};
};

} // namespace qen::drive
