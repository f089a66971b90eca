// The benchmark's frame. A measurement is one file in this folder that defines a Measurement; it runs in a process of
// its own, so it meets fresh singletons and its own peak of memory.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qen::bench {

struct Figure {
    std::string key;
    double value;
    double atMost; ///< The budget.
};

using Figures = std::vector<Figure>;

struct Measurement {
    /// Registers it. `measure` throws when what it measured did not work.
    Measurement(const char* name, Figures (*measure)());

    static std::vector<const Measurement*>& all();

    const char* name;
    Figures (*measure)();
};

/// Real time, also while the game's clocks are simulated.
double millisecondsOf(const std::function<void()>& work);
/// The sample below which that fraction of them lies: 0.5 for the median, 0.99 for the 99th percentile.
double percentile(std::vector<double> samples, double fraction);

} // namespace qen::bench
