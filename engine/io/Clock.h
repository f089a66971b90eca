// The two clocks that everything reads. Tests and the driver stop them and move them by hand. Safe on any thread.
#pragma once

#include <chrono>
#include <cstdint>

namespace qen::Clock {

/// Milliseconds since the epoch.
std::int64_t wallMs();
/// Time since an arbitrary moment; never runs backwards.
std::chrono::microseconds monotonic();
double monotonicSeconds();

/// Stops both clocks, the wall clock at the given time. From here on only advance() moves them.
void simulate(std::int64_t wallMs);
void advance(std::chrono::microseconds time);
/// Moves the simulated wall clock alone, as when the player comes back another day.
void setWallMs(std::int64_t wallMs);
void useRealTime();

} // namespace qen::Clock
