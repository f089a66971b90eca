/*
 * Reads the time from the system or from two stored counters, as one shared flag decides. The
 * counters hold microseconds, so small steps add up before wallMs() cuts them to milliseconds:
 * from zero, two steps of 600 make 1.
 */
#include "engine/io/Clock.h"

#include <atomic>

namespace qen::Clock {
namespace {

using namespace std::chrono;

std::atomic<bool> simulated = false;
std::atomic<std::int64_t> simulatedWallUs = 0;
std::atomic<std::int64_t> simulatedMonotonicUs = 0;

} // namespace

std::int64_t wallMs()
{
    if (simulated)
        return simulatedWallUs / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

microseconds monotonic()
{
    if (simulated)
        return microseconds(simulatedMonotonicUs);
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch());
}

double monotonicSeconds()
{
    return duration<double>(monotonic()).count();
}

void simulate(std::int64_t wallMs)
{
    setWallMs(wallMs);
    // The flag goes up last, so that a switch from real time never shows the old counter.
    simulated = true;
}

void advance(microseconds time)
{
    simulatedWallUs += time.count();
    simulatedMonotonicUs += time.count();
}

void setWallMs(std::int64_t wallMs)
{
    simulatedWallUs = wallMs * 1000;
}

void useRealTime()
{
    simulated = false;
}

} // namespace qen::Clock
