// A note chart: the rows of notes of one song and the marks that end its rounds. docs/battle.md describes the file.
#pragma once

#include "battle/rules/Lanes.h"
#include "data/combat/Encrypt.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace qen {

enum class RecordType {
    Notes = 0,
    RoundEnd = 1,
    /// Rows of notes that also tell the tutorial which hand to show from here on.
    LeftHandHint = 2,
    RightHandHint = 3,
    BothHandsHint = 4,
};

struct ChartRecord {
    static constexpr int TapNote = 1;

    int timeMs = 0;
    RecordType type = RecordType::Notes;
    /// 0 for no note; above TapNote, a hold of one tick less than the value.
    std::array<int, LaneCount> lanes{};

    float time() const { return static_cast<float>(timeMs) / 1000; }
    bool isNoteRow() const;
};

/// Times are seconds.
struct Chart {
    /// Nothing for a file that cannot be played: shorter than its header, or without a round mark.
    static std::optional<Chart> parse(std::string_view bytes);

    /// The song's position at chart time 0.
    double audioOffset = 0;
    float holdTick = 0;
    /// The tempo's beat, doubled or halved to a pace at which lights can pulse.
    float beatPeriod = 0;
    EncryptInt noteCount;
    int rounds = 0;
    std::vector<ChartRecord> records;
};

/// Walks the records of a chart, which must outlive it.
class ChartCursor {
public:
    ChartCursor() = default;
    /// The first record is current.
    explicit ChartCursor(const Chart& chart);

    const ChartRecord& current() const { return m_current; }
    bool hasEnded() const { return m_ended; }
    /// Moves to the next record; after the last it only marks the end.
    void updateFileData();

private:
    const Chart* m_chart = nullptr;
    std::size_t m_next = 0;
    ChartRecord m_current;
    bool m_ended = true;
};

} // namespace qen
