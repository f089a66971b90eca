#include "tools/bake/sound/Charter.h"

#include "tools/bake/sound/Fingering.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>

namespace qen::bake {
namespace {

constexpr int LaneCount = 4;
constexpr int HoldTick = Beat / 2;
constexpr int Tap = 1;
/// Seconds that a chord or a drum note keeps clear of the rows before and after it.
constexpr double ElbowRoom = 0.17;

enum class RowType { Notes = 0, RoundEnd = 1, LeftHandHint = 2, RightHandHint = 3, BothHandsHint = 4 };

struct Row {
    RowType type = RowType::Notes;
    /// 0 for no note, 1 for a tap, more for a hold of that many hold ticks.
    std::array<int, LaneCount> lanes{};
};

/// By tick.
using Rows = std::map<int, Row>;

struct Style {
    explicit Style(JsonView entry)
        : grid(std::max(ticksOf(entry["grid"]), 1)), chordEvery(std::max(ticksOf(entry["chordEvery"]), Beat)),
          drumGrid(ticksOf(entry["drumGrid"])), drumsUnderHolds(entry["drumsUnderHolds"].asBool()),
          barsPerHand(entry["barsPerHand"].asInt())
    {
    }

    static int ticksOf(JsonView beats) { return static_cast<int>(std::lround(beats.asDouble() * Beat)); }

    int grid;
    int chordEvery;
    int drumGrid;
    bool drumsUnderHolds;
    int barsPerHand;
};

/// A note of the tune as the player plays it.
struct Stroke : Note {
    int lane = 0;
    int value = Tap;
};

/// The tune's top line, cut into rounds wherever it falls silent for long.
std::vector<std::vector<Note>> roundsOf(const Arrangement& piece)
{
    const int longSilence = piece.ticksIn(TurnRest / 2);
    std::vector<std::vector<Note>> rounds;
    for (const Note& note : piece.player("tune").notes) {
        if (rounds.empty() || note.start - rounds.back().back().end() > longSilence)
            rounds.emplace_back();
        else if (note.start == rounds.back().back().start)
            rounds.back().pop_back();
        rounds.back().push_back(note);
    }
    if (rounds.empty())
        throw std::runtime_error("the score has no tune");
    return rounds;
}

/// The two lanes of the hand that does not play `lane`: the outer one, then the inner one.
std::array<int, 2> otherHand(int lane)
{
    return lane < LaneCount / 2 ? std::array{3, 2} : std::array{0, 1};
}

class RoundCharter {
public:
    RoundCharter(const Arrangement& piece, const Style& style, Rows& rows)
        : m_piece(piece), m_style(style), m_rows(rows), m_elbowRoom(piece.ticksIn(ElbowRoom))
    {
    }

    void chart(std::span<const Note> tune, int mark)
    {
        const bool teachesHands = m_rows.empty() && m_style.barsPerHand > 0;
        m_firstBar = tune.front().start - tune.front().start % m_piece.barLength;
        pickStrokes(tune, mark);

        std::span<Stroke> strokes = m_strokes;
        if (teachesHands)
            strokes = teachHands(strokes);
        place(strokes, 0, LaneCount);
        addChords(strokes);
        addDrums(strokes);
        m_rows[mark].type = RowType::RoundEnd;
    }

private:
    /// Keeps the notes on the grid, and those off it that ring long enough to stand out.
    void pickStrokes(std::span<const Note> tune, int mark)
    {
        const int shortestHold = std::max(2 * Beat, m_piece.ticksIn(0.7));
        for (std::size_t i = 0; i < tune.size(); ++i) {
            const Note& note = tune[i];
            const bool ringsOut = i + 1 == tune.size() || tune[i + 1].start - note.start >= m_style.grid;
            if (note.start % m_style.grid != 0 && !ringsOut)
                continue;
            Stroke& stroke = m_strokes.emplace_back(Stroke{note});
            // A hold lets go a tick before its note ends, which gives the finger time to reach the next one.
            if (note.length >= shortestHold)
                stroke.value = std::max((std::min(note.end() - HoldTick, mark) - note.start) / HoldTick, Tap);
        }
    }

    void place(std::span<Stroke> strokes, int firstLane, int laneCount)
    {
        std::vector<Onset> melody;
        for (const Stroke& stroke : strokes)
            melody.push_back({m_piece.secondsAt(stroke.start), stroke.key});
        const std::vector<int> lanes = chooseLanes(melody, laneCount);
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            strokes[i].lane = firstLane + lanes[i];
            m_rows[strokes[i].start].lanes[strokes[i].lane] = strokes[i].value;
        }
    }

    /// Gives the first bars to the left hand alone and the next to the right; answers the strokes after them.
    std::span<Stroke> teachHands(std::span<Stroke> strokes)
    {
        const int lesson = m_style.barsPerHand * m_piece.barLength;
        m_rows[strokes.front().start].type = RowType::LeftHandHint;
        for (const int hand : {0, 1}) {
            const std::span<Stroke> own = takeBefore(strokes, m_firstBar + (hand + 1) * lesson);
            if (own.size() < 2)
                throw std::runtime_error("each hand's lesson needs at least two notes");
            place(own, hand * LaneCount / 2, LaneCount / 2);
            // A hint takes effect once its row is hit, so the row before a change announces it.
            m_rows[own.back().start].type = hand == 0 ? RowType::RightHandHint : RowType::BothHandsHint;
        }
        return strokes;
    }

    static std::span<Stroke> takeBefore(std::span<Stroke>& strokes, int tick)
    {
        const std::span<Stroke> taken(strokes.begin(), std::ranges::lower_bound(strokes, tick, {}, &Stroke::start));
        strokes = strokes.subspan(taken.size());
        return taken;
    }

    /// In every stretch of the round, the other hand joins in on the weightiest note.
    void addChords(std::span<Stroke> strokes)
    {
        for (int end = m_firstBar + m_style.chordEvery; !strokes.empty(); end += m_style.chordEvery) {
            const std::span<Stroke> stretch = takeBefore(strokes, end);
            const auto best = std::ranges::max_element(stretch, {}, [&](const Stroke& s) { return weightOf(s); });
            if (best == stretch.end() || !hasRoom(best->start, m_elbowRoom))
                continue;
            const bool isOuter = best->lane == 0 || best->lane == LaneCount - 1;
            if (const std::optional<int> lane = freeLane(*best, best->start, isOuter))
                m_rows[best->start].lanes[*lane] = m_style.drumsUnderHolds ? Tap : best->value;
        }
    }

    int weightOf(const Stroke& stroke) const
    {
        if (!hasRoom(stroke.start, m_elbowRoom))
            return 0;
        int weight = std::min(stroke.length, 2 * Beat);
        if (stroke.start % m_piece.barLength == 0)
            weight += Beat;
        if (hasDrum(stroke.start, {Kick, Snare, Clap}))
            weight += Beat;
        if (hasDrum(stroke.start, {Crash}))
            weight += 4 * Beat;
        return weight;
    }

    /// Fills the tune's gaps with the drums: the kick in an outer lane, the others in an inner one.
    void addDrums(std::span<const Stroke> strokes)
    {
        const int grid = m_style.drumGrid;
        for (std::size_t i = 0; grid > 0 && i + 1 < strokes.size(); ++i) {
            const Stroke& stroke = strokes[i];
            const bool waitsForRelease = stroke.value != Tap && !m_style.drumsUnderHolds;
            const int from = waitsForRelease ? stroke.end() - 1 : stroke.start;
            for (int tick = (from / grid + 1) * grid; tick < strokes[i + 1].start; tick += grid) {
                if (!hasDrum(tick, {Kick, Snare, Clap, LowTom, MidTom, HighTom, Rim}))
                    continue;
                if (!hasRoom(tick, std::max(grid, m_elbowRoom)))
                    continue;
                if (const std::optional<int> lane = freeLane(stroke, tick, !hasDrum(tick, {Snare, Clap, Rim})))
                    m_rows[tick].lanes[*lane] = Tap;
            }
        }
    }

    /// A lane for the hand that `busy` leaves free, in which no other note comes so close that one finger must hurry.
    std::optional<int> freeLane(const Stroke& busy, int tick, bool prefersOuter) const
    {
        const int hurry = m_piece.ticksIn(0.23);
        std::array lanes = otherHand(busy.lane);
        if (!prefersOuter)
            std::ranges::reverse(lanes);
        for (const int lane : lanes) {
            const auto isTaken = [&](const auto& row) { return row.second.lanes[lane] != 0; };
            if (std::none_of(m_rows.lower_bound(tick - hurry), m_rows.upper_bound(tick + hurry), isTaken))
                return lane;
        }
        return std::nullopt;
    }

    bool hasRoom(int tick, int room) const
    {
        const auto isHere = [&](const auto& row) { return row.first == tick; };
        return std::all_of(m_rows.upper_bound(tick - room), m_rows.lower_bound(tick + room), isHere);
    }

    bool hasDrum(int tick, std::initializer_list<int> drums) const
    {
        const auto isAskedFor = [&](const Note& hit) {
            return hit.start == tick && std::ranges::count(drums, hit.key) > 0;
        };
        return std::ranges::any_of(m_piece.band, [&](const Player& player) {
            return player.isKit && std::ranges::any_of(player.notes, isAskedFor);
        });
    }

    const Arrangement& m_piece;
    const Style& m_style;
    Rows& m_rows;
    int m_elbowRoom;
    int m_firstBar = 0;
    std::vector<Stroke> m_strokes;
};

/// The round ends with its tune, or earlier when the turns need the time.
int markOf(const Arrangement& piece, const std::vector<Note>& tune, const std::vector<Note>* nextTune)
{
    constexpr double TimeToJudge = 0.2;

    int mark = tune.back().end();
    if (nextTune)
        mark = std::min(mark, nextTune->front().start - piece.ticksIn(TurnRest) - 1);
    if (piece.secondsAt(mark - tune.back().start) < TimeToJudge) {
        throw std::runtime_error(fmt::format("the tune's note in bar {} leaves too little time for the turns",
                                             tune.back().start / piece.barLength + 1));
    }
    return mark;
}

void appendWords(std::string& bytes, std::span<const int> words)
{
    for (const int word : words) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(word >> shift);
    }
}

std::string fileOf(const Arrangement& piece, const Rows& rows, int roundCount)
{
    const auto msAt = [&](int tick) { return static_cast<int>(std::lround(piece.secondsAt(tick) * 1000)); };
    // Chart time starts at the first note, so that the song's introduction plays while that note flies in.
    const int audioOffset = msAt(rows.begin()->first);
    int noteCount = 0;
    std::string records;
    for (const auto& [tick, row] : rows) {
        const auto& lanes = row.lanes;
        noteCount += LaneCount - static_cast<int>(std::ranges::count(lanes, 0));
        appendWords(records, std::array{msAt(tick) - audioOffset, static_cast<int>(row.type), lanes[0], lanes[1],
                                        lanes[2], lanes[3], 0});
    }
    std::string header;
    appendWords(header, std::array<int, 14>{audioOffset, msAt(HoldTick), noteCount, roundCount,
                                            static_cast<int>(std::lround(piece.tempo * 1000))});
    return header + records;
}

} // namespace

std::string makeChart(const Arrangement& piece, JsonView styleEntry)
{
    const Style style(styleEntry);
    const std::vector<std::vector<Note>> rounds = roundsOf(piece);
    Rows rows;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const int mark = markOf(piece, rounds[i], i + 1 < rounds.size() ? &rounds[i + 1] : nullptr);
        RoundCharter(piece, style, rows).chart(rounds[i], mark);
    }
    return fileOf(piece, rows, static_cast<int>(rounds.size()));
}

} // namespace qen::bake
