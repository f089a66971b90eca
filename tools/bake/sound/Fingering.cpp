#include "tools/bake/sound/Fingering.h"

#include <algorithm>
#include <cmath>

namespace qen::bake {
namespace {

/// Where a note lies between the lowest and the highest of its neighbours, from 0 to 1.
double heightOf(std::span<const Onset> melody, std::size_t index)
{
    constexpr std::size_t Reach = 3;

    const std::size_t first = index - std::min(index, Reach);
    const auto neighbours = melody.subspan(first, std::min(index + Reach + 1, melody.size()) - first);
    const auto [lowest, highest] = std::ranges::minmax(neighbours, {}, &Onset::key);
    if (lowest.key == highest.key)
        return 0.5;
    return static_cast<double>(melody[index].key - lowest.key) / (highest.key - lowest.key);
}

/// How far a move between two lanes is from how the melody moves, and how awkward it is at that speed.
double costOfMove(const Onset& from, const Onset& to, int fromLane, int toLane)
{
    constexpr double TooQuickToRepeat = 0.23;
    constexpr double TooQuickForOneHand = 0.16;

    const double time = to.seconds - from.seconds;
    const int interval = to.key - from.key;
    const int step = toLane - fromLane;
    if (step == 0)
        return time < TooQuickToRepeat ? 20 : interval == 0 ? 0 : 4;

    const int fittingStep = std::min(1 + std::abs(interval) / 5, 3);
    double cost = 0.4 * std::abs(std::abs(step) - fittingStep);
    if (interval * step <= 0)
        cost += 2.5;
    if (time < TooQuickForOneHand && fromLane / 2 == toLane / 2)
        cost += 3;
    return cost;
}

struct Path {
    std::vector<int> lanes;
    double cost = 0;
};

} // namespace

std::vector<int> chooseLanes(std::span<const Onset> melody, int laneCount)
{
    // Keeps, for every lane, the cheapest way to play the melody so far that ends in it.
    std::vector<Path> paths(laneCount);
    for (std::size_t i = 0; i < melody.size(); ++i) {
        const double idealLane = heightOf(melody, i) * (laneCount - 1);
        std::vector<Path> longer;
        for (int lane = 0; lane < laneCount; ++lane) {
            const auto costAfter = [&](const Path& path) {
                return path.cost + (i == 0 ? 0 : costOfMove(melody[i - 1], melody[i], path.lanes.back(), lane));
            };
            Path& path = longer.emplace_back(*std::ranges::min_element(paths, {}, costAfter));
            path.cost = costAfter(path) + 0.5 * std::pow(lane - idealLane, 2);
            path.lanes.push_back(lane);
        }
        paths = std::move(longer);
    }
    return std::ranges::min_element(paths, {}, &Path::cost)->lanes;
}

} // namespace qen::bake
