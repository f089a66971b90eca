/*
 * Turns the bytes of a note chart into times in seconds and a list of records, and steps through
 * that list. Chart::parse() reads a header of 56 bytes and then records of 28, ignoring a cut-off
 * one at the end; ChartCursor hands them out in file order.
 */
#include "battle/rules/Chart.h"

#include <algorithm>
#include <cstdint>

namespace qen {
namespace {

constexpr std::size_t WordSize = 4;
constexpr std::size_t HeaderSize = 14 * WordSize;
constexpr std::size_t RecordSize = 7 * WordSize;

enum HeaderWord { AudioOffsetWord = 0, HoldTickWord = 1, NoteCountWord = 2, TempoWord = 4 };
enum RecordWord { TimeWord = 0, TypeWord = 1, FirstLaneWord = 2 };

// The index counts words, and the caller must have checked the length. The lowest byte comes first
// on any machine: 44, 1, 0, 0 gives 300.
int wordOf(std::string_view bytes, std::size_t index)
{
    std::uint32_t word = 0;
    for (std::size_t byte = 0; byte < WordSize; ++byte)
        word |= std::uint32_t{static_cast<unsigned char>(bytes[index * WordSize + byte])} << (8 * byte);
    return static_cast<int>(word);
}

ChartRecord recordOf(std::string_view bytes)
{
    ChartRecord record{wordOf(bytes, TimeWord), static_cast<RecordType>(wordOf(bytes, TypeWord))};
    for (std::size_t lane = 0; lane < LaneCount; ++lane)
        record.lanes.at(lane) = wordOf(bytes, FirstLaneWord + lane);
    return record;
}

/// `tempo` is in thousandths of a beat a minute.
float beatPeriodOf(int tempo, float holdTick)
{
    constexpr float Shortest = 0.35F;
    constexpr float Longest = 0.75F;

    float period = tempo > 0 ? 60 / (static_cast<float>(tempo) / 1000) : holdTick;
    while (period < Shortest)
        period *= 2;
    while (period > Longest)
        period /= 2;
    return period;
}

} // namespace

bool ChartRecord::isNoteRow() const
{
    return type == RecordType::Notes || (type >= RecordType::LeftHandHint && type <= RecordType::BothHandsHint);
}

std::optional<Chart> Chart::parse(std::string_view bytes)
{
    constexpr int FallbackTickMs = 250;
    if (bytes.size() < HeaderSize)
        return std::nullopt;

    Chart chart;
    const int tickMs = wordOf(bytes, HoldTickWord);
    chart.audioOffset = wordOf(bytes, AudioOffsetWord) / 1000.0;
    chart.holdTick = static_cast<float>(tickMs > 0 ? tickMs : FallbackTickMs) / 1000;
    chart.noteCount = wordOf(bytes, NoteCountWord);
    chart.beatPeriod = beatPeriodOf(wordOf(bytes, TempoWord), chart.holdTick);

    for (bytes.remove_prefix(HeaderSize); bytes.size() >= RecordSize; bytes.remove_prefix(RecordSize))
        chart.records.push_back(recordOf(bytes));
    chart.rounds = static_cast<int>(std::ranges::count(chart.records, RecordType::RoundEnd, &ChartRecord::type));
    return chart.rounds > 0 ? std::optional(std::move(chart)) : std::nullopt;
}

ChartCursor::ChartCursor(const Chart& chart) : m_chart(&chart), m_ended(false)
{
    updateFileData();
}

void ChartCursor::updateFileData()
{
    // At the end m_current still holds the last record, so hasEnded() has to be asked before
    // current() is used.
    if (m_chart && m_next < m_chart->records.size())
        m_current = m_chart->records[m_next++];
    else
        m_ended = true;
}

} // namespace qen
