// A chart file, written word by word.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qen {

struct ChartFile {
    int offset = 0;
    int tick = 250;
    int rounds = 0;
    int tempo = 120000;
    /// Time, type and the four lanes.
    std::vector<std::array<int, 7>> records;

    std::string bytes() const
    {
        std::string all;
        const auto write = [&](const auto& words) {
            for (const int word : words)
                for (int shift = 0; shift < 32; shift += 8)
                    all += static_cast<char>(static_cast<std::uint32_t>(word) >> shift);
        };
        write(std::array<int, 14>{offset, tick, 0, rounds, tempo});
        for (const auto& record : records)
            write(record);
        return all;
    }
};

} // namespace qen
