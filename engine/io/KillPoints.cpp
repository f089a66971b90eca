/*
 * Counts down the visits to one armed moment and kills the process at the last.
 */
#include "engine/io/KillPoints.h"

#include <atomic>
#include <csignal>

namespace qen::KillPoints {
namespace {

std::string armedMoment;
std::atomic<int> timesLeft{0};

} // namespace

void reach(std::string_view moment)
{
    // Unarmed, the zero count ends the test before the string is read. With a count of 2, the
    // second visit kills.
    if (timesLeft.load(std::memory_order_relaxed) > 0 && moment == armedMoment && --timesLeft == 0)
        std::raise(SIGKILL);
}

void arm(std::string moment, int count)
{
    armedMoment = std::move(moment);
    timesLeft = count;
}

} // namespace qen::KillPoints
