// Chooses the lanes for a melody: higher notes further right, and nothing that two thumbs would stumble over.
#pragma once

#include <span>
#include <vector>

namespace qen::bake {

struct Onset {
    double seconds;
    int key;
};

/// One lane from 0 to `laneCount` - 1 for each onset. With four lanes, each hand has two.
std::vector<int> chooseLanes(std::span<const Onset> melody, int laneCount);

} // namespace qen::bake
