/*
 * Keeps the list to which Measurements add themselves when constructed, and provides the timing
 * and ranking they use.
 */
#include "tools/bench/Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qen::bench {

Measurement::Measurement(const char* name, Figures (*measure)()) : name(name), measure(measure)
{
    all().push_back(this);
}

std::vector<const Measurement*>& Measurement::all()
{
    // Created on first use, because a Measurement in another file may be constructed before this
    // file's statics.
    static std::vector<const Measurement*> measurements;
    return measurements;
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    // Takes the nearest rank without interpolating: 0.5 of 5 samples is index 2. An empty list
    // throws.
    return samples.at(std::lround(fraction * static_cast<double>(std::ssize(samples) - 1)));
}

} // namespace qen::bench
