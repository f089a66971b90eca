// The dice of an area. Their position is saved like any other state, so the same seed and the same requests give
// the same game on every machine, across restarts too, and a refused request uses up no luck.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace qen::server {

class Random {
public:
    explicit Random(std::uint64_t& position) : m_position(position) {}

    std::uint64_t next();
    /// From 0 up to, but not including, `limit`; 0 for a limit below 1.
    int below(int limit) { return limit < 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(limit)); }
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int perMille) { return below(1000) < perMille; }

    /// One element of a list that is not empty.
    template <typename List>
    auto& pick(List& list)
    {
        return *std::next(std::begin(list), below(static_cast<int>(std::size(list))));
    }

    /// One element of a list that is not empty, each as often as its weight says.
    template <typename List, typename Weight>
    auto& pick(List& list, Weight weightOf)
    {
        int total = 0;
        for (const auto& element : list)
            total += weightOf(element);
        int roll = below(total);
        for (auto& element : list) {
            roll -= weightOf(element);
            if (roll < 0)
                return element;
        }
        return *std::begin(list);
    }

    template <typename List>
    void shuffle(List& list)
    {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left)
            std::swap(list[left - 1], list[below(left)]);
    }

private:
    std::uint64_t& m_position;
};

} // namespace qen::server
