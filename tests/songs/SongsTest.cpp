// The songs and charts that the game ships, as they come out of the bake.
#include "core/audio/SongDecoder.h"
#include "core/download/Unzip.h"
#include "data/csv/Row.h"
#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>

namespace qen {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr int RoundEnd = 1;
// The least time from a round mark to the next row; expectRounds allows up to a second more.
constexpr int TurnsMs = 9000;
// The recording must run on at least this long after the last round mark.
constexpr int LastTurnMs = 4200;
// The first row may not come earlier than this into the recording.
constexpr int LongestFlightMs = 3360;

// Copied straight from the file's bytes, so the order and width of the fields are the file format:
// six ints, 24 bytes.
struct Record {
    int time;
    int type;
    // Per lane: 0 is no note, 1 a tap, and a larger value a hold lasting that many hold ticks. {1,
    // 0, 3, 0} is a tap together with a hold.
    std::array<int, 4> lanes;
    int reserved;

    int noteCount() const { return static_cast<int>(4 - std::ranges::count(lanes, 0)); }
};

struct Chart {
    explicit Chart(const std::string& path)
    {
        const std::string bytes = Files::read(path).value();
        // What follows the 56-byte header is all records, so their number comes from the file
        // size: 1,256 bytes give (1256 - 56) / 24 = 50. The vector must have its size before the
        // copy below writes into it.
        records.resize((bytes.size() - sizeof header) / sizeof(Record));
        std::memcpy(&header, bytes.data(), sizeof header);
        std::memcpy(records.data(), &bytes[sizeof header], records.size() * sizeof(Record));
    }

    // Fourteen ints in file order, filled by memcpy; a field added, moved or resized here would
    // shift everything read after it.
    struct {
        int audioOffset;
        int holdTick;
        int noteCount;
        int roundCount;
        int tempo;
        int reserved[9];
    } header;
    std::vector<Record> records;

    /// Over the time from the first note to the last round mark, as the battle's bench counts them.
    double notesPerSecond() const { return 1000.0 * header.noteCount / records.back().time; }

    /// The rows to tap, a chord counting once: how busy a chart feels. Over the same time as notes a second.
    int rowCount() const
    {
        return static_cast<int>(std::ranges::count_if(records, [](const Record& row) { return row.noteCount() > 0; }));
    }
    double rowsPerSecond() const { return 1000.0 * rowCount() / records.back().time; }
    double chordShare() const
    {
        // Counts rows of exactly two notes: 15 of them among 100 rows give 0.15. Round marks are
        // in neither number.
        return static_cast<double>(std::ranges::count(records, 2, &Record::noteCount)) / rowCount();
    }

    /// The part of all notes that the busiest lane takes.
    double busiestLaneShare() const
    {
        // A hold counts as one note whatever its length. Lanes with 30, 40, 20 and 10 of 100 notes
        // give 0.4.
        std::array<int, 4> notes{};
        for (const Record& record : records) {
            for (int lane = 0; lane < 4; ++lane)
                notes[lane] += record.lanes[lane] != 0 ? 1 : 0;
        }
        return static_cast<double>(std::ranges::max(notes)) / header.noteCount;
    }
};

/// The chart of that name, unpacked from the songs the sandbox serves.
Chart servedChart(const std::string& name)
{
    // Deleted on return, which is fine because Chart reads the whole file in its constructor and
    // keeps no path.
    const TemporaryDirectory directory;
    EXPECT_TRUE(unzip(Files::installDir() + "served/songs/" + name + ".zip", directory.path(), name, FileKind::Chart))
        << name;
    return Chart(directory.path() + name + ".notes");
}

class Recording {
public:
    explicit Recording(const std::string& path)
    {
        SongDecoder song(path);
        std::array<std::int16_t, 4096> buffer;
        // A song that cannot be opened leaves no frames, and its length is then 0. The count is in
        // samples, two to a frame, left and right in turn.
        for (int count = 0; song && (count = song.read(buffer)) > 0;) {
            for (int i = 0; i < count; i += 2) {
                // std::abs works on int here, so a sample of -32768 gives 32768 instead of
                // overflowing.
                m_peak = std::max({m_peak, std::abs(buffer[i]), std::abs(buffer[i + 1])});
                // The sum of both channels, not their mean: offset() divides by two for that,
                // while attackAt() takes a ratio in which the factor cancels.
                m_frames.push_back(static_cast<float>(buffer[i] + buffer[i + 1]));
                m_sum += buffer[i] + buffer[i + 1];
            }
        }
    }

    // At 44,100 frames a second, 10 ms are 441 frames: 44,100 * 10 / 441 = 1000 ms.
    int lengthMs() const { return static_cast<int>(m_frames.size() * 10 / 441); }
    int peak() const { return m_peak; }
    /// The mean of both channels, as a part of full scale.
    double offset() const { return m_sum / (2.0 * FullScale * static_cast<double>(m_frames.size())); }

    /// By how many decibels the treble jumps at that moment.
    double attackAt(int ms) const { return 10 * std::log10(trebleIn(ms, ms + 25) / trebleIn(ms - 25, ms)); }

private:
    // Sums the squared steps between neighbouring frames, which slow bass hardly moves and fast
    // treble moves much. The range must start after frame 0 and end within the song, since at()
    // throws outside it.
    double trebleIn(int fromMs, int toMs) const
    {
        // Starting at 1 instead of 0 keeps digital silence from causing a division by zero or the
        // logarithm of zero in attackAt().
        double energy = 1;
        for (int i = fromMs * 441 / 10; i < toMs * 441 / 10; ++i)
            energy += std::pow(m_frames.at(i) - m_frames.at(i - 1), 2);
        return energy;
    }

    static constexpr double FullScale = 32768;

    std::vector<float> m_frames;
    int m_peak = 0;
    double m_sum = 0;
};

/// Two thumbs, each with two lanes, can play it: no overlap, no finger hurried, nothing held across a round mark.
void expectPlayable(const Chart& chart)
{
    // The earliest time at which each lane, and each hand, may be struck again. Lanes 0 and 1
    // belong to the first hand, 2 and 3 to the second, hence lane / 2.
    std::array<int, 4> laneFreeAt{};
    std::array<int, 2> handFreeAt{};
    int notes = 0;
    for (const Record& record : chart.records) {
        SCOPED_TRACE(record.time);
        notes += record.noteCount();
        // Holds both ways: a round mark carries no notes, and a row without notes must be a round
        // mark.
        EXPECT_EQ(record.noteCount() == 0, record.type == RoundEnd);
        if (record.type == RoundEnd) {
            // handFreeAt already includes 100 ms of rest after the release, so this lets a mark
            // come at most 5 ms before it: a hold released at 1000 allows a mark from 995 on.
            EXPECT_GE(record.time, std::ranges::max(handFreeAt) - 105);
        }
        for (int lane = 0; lane < 4; ++lane) {
            const int value = record.lanes[lane];
            if (value == 0)
                continue;
            EXPECT_GE(record.time, laneFreeAt[lane]);
            // This also rules out two notes for one hand in the same row: the first moves
            // handFreeAt 100 ms past the row's time, and the second then fails. So a chord takes
            // one lane from each hand, and three notes at once are impossible.
            EXPECT_GE(record.time, handFreeAt[lane / 2]);
            // A tap is released at once. A hold of value 3 with a tick of 100 ms, struck at 2000,
            // is released at 2300.
            const int release = record.time + (value > 1 ? value * chart.header.holdTick : 0);
            // The same lane needs 150 ms before its next note, the hand's other lane only 100.
            laneFreeAt[lane] = release + 150;
            handFreeAt[lane / 2] = release + 100;
        }
    }
    EXPECT_EQ(notes, chart.header.noteCount);
}

void expectRounds(const Chart& chart, const Recording& song, int roundCount)
{
    const std::vector<Record>& records = chart.records;
    EXPECT_EQ(std::ranges::count(records, RoundEnd, &Record::type), roundCount);
    // Row times count from the audio offset, so the offset is added for a position in the
    // recording.
    EXPECT_GE(chart.header.audioOffset + records.front().time, LongestFlightMs);
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        // The gap is judged by the row it follows: 9 to 10 seconds after a round mark, otherwise
        // 0.1 to 2.5 seconds, which includes the gap from a round's last note to its mark.
        const int gap = records[i + 1].time - records[i].time;
        if (records[i].type == RoundEnd)
            EXPECT_THAT(gap, AllOf(Ge(TurnsMs), Le(TurnsMs + 1000))) << records[i].time;
        else
            EXPECT_THAT(gap, AllOf(Ge(100), Le(2500))) << records[i].time;
    }
    // notesPerSecond() and rowsPerSecond() divide by the last record's time and count on it being
    // this mark.
    EXPECT_EQ(records.back().type, RoundEnd);
    EXPECT_GE(song.lengthMs(), chart.header.audioOffset + records.back().time + LastTurnMs);
}

void expectNotesOnOnsets(const Chart& chart, const Recording& song)
{
    // Measures the attack at each note as if the whole chart lay shiftMs later. The result is
    // sorted, so that an index into it is a quantile. Round marks are left out, as no note is
    // struck there.
    const auto attacksWhenShifted = [&](int shiftMs) {
        std::vector<double> attacks;
        for (const Record& record : chart.records) {
            if (record.type != RoundEnd)
                attacks.push_back(song.attackAt(chart.header.audioOffset + record.time + shiftMs));
        }
        std::ranges::sort(attacks);
        return attacks;
    };
    const std::vector<double> onTime = attacksWhenShifted(0);
    const std::size_t median = onTime.size() / 2;
    // With 200 notes this looks at index 20 of the sorted attacks: if that one rises by more than
    // 1 dB, so do all those after it.
    EXPECT_GT(onTime[onTime.size() / 10], 1) << "nine notes in ten fall on a rise";
    // The median on time must beat the median at each shift by more than 2 dB. A chart that is
    // late throughout can have fair attacks and still fail here, because an earlier shift fits as
    // well or better.
    for (const int shiftMs : {-80, -50, -25, 25, 50, 80})
        EXPECT_GT(onTime[median], attacksWhenShifted(shiftMs)[median] + 2) << "fits better " << shiftMs << " ms off";
}

std::vector<std::string> servedSongs()
{
    constexpr std::string_view Ending = "_ogg.zip";
    std::vector<std::string> names;
    // With an error code, a missing directory yields an empty list instead of an exception. The
    // list is also built while the tests are being registered, where a throw would stop the whole
    // program and not fail just one test.
    std::error_code notBaked;
    for (const auto& file : std::filesystem::directory_iterator(Files::installDir() + "served/songs", notBaked)) {
        if (const std::string name = file.path().filename(); name.ends_with(Ending))
            names.push_back(name.substr(0, name.size() - Ending.size()));
    }
    // Directory order is unspecified; sorting keeps the order of the tests the same from run to
    // run.
    std::ranges::sort(names);
    return names;
}

using ServedSong = testing::TestWithParam<std::string>;

TEST_P(ServedSong, HasAnEasyAndAHardChartThatFitIt)
{
    const TemporaryDirectory directory;
    const auto unpack = [&](const std::string& ending, const std::string& extension) {
        const std::string name = GetParam() + ending;
        EXPECT_TRUE(unzip(Files::installDir() + "served/songs/" + name + ".zip", directory.path(), name, extension));
        return directory.path() + name + extension;
    };
    const Recording song(unpack("_ogg", ".ogg"));
    // An assertion, because the checks below read samples at the charts' times and would run past
    // the end of a recording that is too short.
    ASSERT_THAT(song.lengthMs(), AllOf(Ge(90'000), Le(110'000)));
    EXPECT_THAT(song.peak(), AllOf(Ge(16'000), Le(32'000)));
    // 0.0005 of full scale is about 16 steps of a 16-bit sample.
    EXPECT_LT(std::abs(song.offset()), 0.0005) << "the mix is not centred on zero";

    // The ranges of notes a second overlap on purpose of the limits alone: 2.0 would pass as an
    // easy chart and as a hard one.
    for (const auto& [ending, fewest, most] : {std::tuple{"_easy", 1.1, 2.2}, {"_hard", 1.9, 4.1}}) {
        SCOPED_TRACE(ending);
        const Chart chart(unpack(ending, ".notes"));
        EXPECT_THAT(chart.notesPerSecond(), AllOf(Ge(fewest), Le(most)));
        EXPECT_GE(std::ranges::count(chart.records, 2, &Record::noteCount), 4) << "chords";
        const auto hasHold = [](const Record& record) { return std::ranges::max(record.lanes) > 1; };
        EXPECT_GE(std::ranges::count_if(chart.records, hasHold), 4);
        expectPlayable(chart);
        expectRounds(chart, song, 4);
        expectNotesOnOnsets(chart, song);
    }
}

// The song's name becomes the test's name, so it may hold only letters, digits and underscores,
// and must be unique.
INSTANTIATE_TEST_SUITE_P(Songs, ServedSong, testing::ValuesIn(servedSongs()),
                         [](const auto& info) { return info.param; });

TEST(ChallengeStages, KnowHowManyJudgementsTheirChartsHold)
{
    int stages = 0;
    Row::forEach(Files::installDir() + "served/config/challenge_point.csv", [&](const Row& stage) {
        const std::string name(stage.cell("songKeyId"));
        SCOPED_TRACE(name);
        // A tap is judged once; a hold of value n at its start and at each of its n - 1 ticks.
        int judgements = 0;
        // Adding up the lane values gives just that: a row {1, 0, 3, 0} adds 1 for the tap and 3
        // for the hold, 4 in all.
        for (const Record& record : servedChart(name).records)
            judgements += std::accumulate(record.lanes.begin(), record.lanes.end(), 0);
        EXPECT_EQ(std::to_string(judgements), stage.cell("judgements"));
        ++stages;
    });
    // Without this, a table with no rows would pass, since the checks above would not run.
    EXPECT_GT(stages, 0);
}

/// A chart's row of the table in docs/game.md: notes, holds, chords and notes a second.
using Figures = std::array<std::string, 4>;

// Returns text so that it can be compared with the guide's cells as written: a rate of 2.5 must
// stand there as 2.50. Holds are counted by lane, so a row with two holds adds two.
Figures figuresOf(const Chart& chart)
{
    int holds = 0;
    for (const Record& record : chart.records)
        holds += static_cast<int>(std::ranges::count_if(record.lanes, [](int value) { return value > 1; }));
    return {std::to_string(chart.header.noteCount), std::to_string(holds),
            std::to_string(std::ranges::count(chart.records, 2, &Record::noteCount)),
            fmt::format("{:.2f}", chart.notesPerSecond())};
}

/// The rows of the form | `name_easy` | 1 | 2 | 3 | 4.56 |.
std::map<std::string, Figures> documentedCharts()
{
    std::map<std::string, Figures> charts;
    std::ifstream document(Files::installDir() + "tests/game.md");
    for (std::string line; std::getline(document, line);) {
        std::vector<std::string> cells;
        // Each turn takes the text between one bar and the next, and that next bar opens the
        // following cell. The row's last bar has none after it and ends the loop.
        for (std::size_t bar = line.find('|'); bar != std::string::npos && bar + 1 < line.size();) {
            const std::size_t next = line.find('|', bar + 1);
            if (next == std::string::npos)
                break;
            std::string cell = line.substr(bar + 1, next - bar - 1);
            std::erase(cell, ' ');
            cells.push_back(cell);
            bar = next;
        }
        // Five cells with a backticked chart name first keep out headings, separators and other
        // tables. "| `abc_easy` | 120 | 8 | 6 | 1.50 |" is stored under abc_easy, without the
        // backticks.
        if (cells.size() == 5 && cells[0].size() > 2 && cells[0].front() == '`' &&
            (cells[0].ends_with("_easy`") || cells[0].ends_with("_hard`")))
            charts[cells[0].substr(1, cells[0].size() - 2)] = {cells[1], cells[2], cells[3], cells[4]};
    }
    return charts;
}

TEST(SongFigures, TheGuideGivesThoseOfEveryBakedChart)
{
    const std::map<std::string, Figures> documented = documentedCharts();
    std::set<std::string> baked;
    for (const std::string& song : servedSongs()) {
        for (const std::string& chart : {song + "_easy", song + "_hard"}) {
            SCOPED_TRACE(chart);
            baked.insert(chart);
            const auto row = documented.find(chart);
            // Must stop the test on failure, because the next line dereferences the row.
            ASSERT_NE(row, documented.end()) << "docs/game.md has no row for it";
            EXPECT_EQ(row->second, figuresOf(servedChart(chart)));
        }
    }
    // The other direction: a row left behind for a chart that is no longer served fails too.
    for (const auto& [chart, figures] : documented)
        EXPECT_TRUE(baked.contains(chart)) << chart << " is documented but not baked";
}

struct Stage {
    int world;
    int map;
    std::string song;
    double notesPerSecond;
    int holds;
    int chords;
    double rowsPerSecond;
    double chordShare;
};

/// The normal stages (type 1) or the hard ones (type 2) in the order of the table.
std::vector<Stage> stagesOfType(int type)
{
    std::vector<Stage> stages;
    Row::forEach(Files::installDir() + "served/config/point.csv", [&](const Row& row) {
        if (row.number("type") != type)
            return;
        const Chart chart = servedChart(std::string(row.cell("songKeyId")));
        // The rate goes through the two-decimal text of the figures, so stages that differ by less
        // than 0.01 can come out equal and fail a strict comparison.
        const Figures figures = figuresOf(chart);
        stages.push_back({row.number("world"), row.number("map"), std::string(row.cell("songId")),
                          std::stod(figures[3]), std::stoi(figures[1]), std::stoi(figures[2]), chart.rowsPerSecond(),
                          chart.chordShare()});
    });
    return stages;
}

/// Notes a second, holds and chords on average.
using Averages = std::array<double, 3>;

/// The averages of the stages grouped by the member given, in the order of its codes.
std::vector<Averages> averagesBy(const std::vector<Stage>& stages, int Stage::*key)
{
    // The map sorts by code, which puts the averages in the order that expectRising() compares.
    // The pointers refer into the caller's vector and are used only during this call.
    std::map<int, std::vector<const Stage*>> groups;
    for (const Stage& stage : stages)
        groups[stage.*key].push_back(&stage);
    std::vector<Averages> averages;
    for (const auto& [code, members] : groups) {
        Averages sums{};
        for (const Stage* stage : members)
            sums = {sums[0] + stage->notesPerSecond, sums[1] + stage->holds, sums[2] + stage->chords};
        averages.push_back({sums[0] / members.size(), sums[1] / members.size(), sums[2] / members.size()});
    }
    return averages;
}

/// Each group has more notes a second than the one before it, and with `alsoHoldsAndChords` more holds and chords.
void expectRising(const std::vector<Averages>& averages, bool alsoHoldsAndChords)
{
    // Compares neighbours, so a list of one group or none passes without a check; callers assert
    // beforehand that there are stages.
    for (std::size_t i = 1; i < averages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(averages[i][0], averages[i - 1][0]);
        if (alsoHoldsAndChords) {
            EXPECT_GT(averages[i][1], averages[i - 1][1]) << "holds";
            EXPECT_GT(averages[i][2], averages[i - 1][2]) << "chords";
        }
    }
}

TEST(StorySongs, EachStageHasItsOwnAndTheyRiseMapByMapAndWorldByWorld)
{
    const std::vector<Stage> story = stagesOfType(1);
    ASSERT_EQ(story.size(), 27U);
    std::set<std::string> songs;
    for (const Stage& stage : story)
        EXPECT_TRUE(songs.insert(stage.song).second) << stage.song << " plays twice";
    expectRising(averagesBy(story, &Stage::world), true);
    // Within a world only the notes a second have to rise from map to map; holds and chords may
    // fall.
    for (const int world : {101, 102, 103}) {
        SCOPED_TRACE(world);
        std::vector<Stage> own;
        std::ranges::copy_if(story, std::back_inserter(own), [&](const Stage& stage) { return stage.world == world; });
        expectRising(averagesBy(own, &Stage::map), false);
    }
}

TEST(StorySongs, NoStageIsEasierThanTheOneBeforeItAndTheFirstIsTheEasiestOfAll)
{
    // Chords are an accent on the easy charts: most of what a beginner taps is one note.
    constexpr double MostChordsOnEasy = 0.2;

    const std::vector<Stage> story = stagesOfType(1);
    ASSERT_FALSE(story.empty());
    for (std::size_t i = 0; i < story.size(); ++i) {
        const Stage& stage = story[i];
        SCOPED_TRACE(stage.song);
        EXPECT_LE(stage.chordShare, MostChordsOnEasy) << "chords among the rows to tap";
        // Rows a second, as a player feels it; so each world's last stage is also its hardest.
        if (i > 0 && story[i - 1].world == stage.world) {
            // Equal is allowed within a world, and the first stage of a new world may be slower
            // than the last of the one before.
            EXPECT_GE(stage.rowsPerSecond, story[i - 1].rowsPerSecond) << "after " << story[i - 1].song;
        }
        if (i > 0) {
            // Strictly more, unlike the check above: no later stage may even tie with the first.
            EXPECT_GT(stage.rowsPerSecond, story.front().rowsPerSecond) << "the game's first stage is its easiest";
        }
    }
}

TEST(SongCharts, NoLaneOfAHardChartTakesMoreThanAFairShare)
{
    // A quarter each would be even; the melody leans on the inner lanes, by so much and no more.
    constexpr double BusiestLane = 0.36;

    for (const std::string& song : servedSongs()) {
        SCOPED_TRACE(song);
        EXPECT_LE(servedChart(song + "_hard").busiestLaneShare(), BusiestLane);
    }
}

TEST(HardStages, PlayDifferentSongsOfTheirWorldAndEachIsFasterThanTheOneBeforeItAcrossTheWorlds)
{
    const std::vector<Stage> story = stagesOfType(1);
    const std::vector<Stage> hard = stagesOfType(2);
    ASSERT_FALSE(hard.empty());
    std::set<std::pair<int, std::string>> played;
    for (const Stage& stage : hard) {
        SCOPED_TRACE(stage.song);
        EXPECT_TRUE(played.emplace(stage.world, stage.song).second) << "twice in its world";
        const auto isOfItsWorld = [&](const Stage& normal) {
            // A hard world's code is 100 above that of its normal world, so hard stages of 201
            // take their songs from 101.
            return normal.song == stage.song && normal.world + 100 == stage.world;
        };
        EXPECT_TRUE(std::ranges::any_of(story, isOfItsWorld));
    }
    // The first hard stage of a world comes after the last of the world before.
    for (std::size_t i = 1; i < hard.size(); ++i)
        EXPECT_GT(hard[i].notesPerSecond, hard[i - 1].notesPerSecond) << hard[i].song << " after " << hard[i - 1].song;
    expectRising(averagesBy(hard, &Stage::world), true);
}

TEST(ChallengeStages, NoTowerFloorPlaysTheSongOfTheFloorBelow)
{
    std::vector<std::string> floors;
    Row::forEach(Files::installDir() + "served/config/challenge_point.csv", [&](const Row& stage) {
        // Only rows of type 1 are floors; dropping the others first makes neighbours in the list
        // neighbours in the tower.
        if (stage.number("type") == 1)
            floors.emplace_back(stage.cell("songId"));
    });
    ASSERT_GT(floors.size(), 1U);
    for (std::size_t i = 1; i < floors.size(); ++i)
        EXPECT_NE(floors[i], floors[i - 1]) << "floor " << i + 1;
}

TEST(TutorialSong, TeachesEachHandAndFillsTheSkillBarInBothRounds)
{
    const Recording song(Files::resourcePath("xs_1_naturaldecadence.ogg"));
    const Chart chart(Files::resourcePath("xs_1_naturaldecadence_easy.notes"));
    expectPlayable(chart);
    expectRounds(chart, song, 2);
    expectNotesOnOnsets(chart, song);

    constexpr int LeftHand = 2;
    constexpr int RightHand = 3;
    constexpr int BothHands = 4;
    std::vector<int> hints;
    // Starts with one round and gains another at each mark. As the chart ends with its second
    // mark, a third entry of 0 stays at the end, which the last expectation includes.
    std::vector<int> hitsOfRound{0};
    for (const Record& record : chart.records) {
        for (int lane = 0; lane < 4; ++lane) {
            hitsOfRound.back() += record.lanes[lane];
            if (record.lanes[lane] != 0 && !hints.empty()) {
                // After a hint for one hand, no note may fall to the other; after the one for
                // both, either may play. A row's own hint is added below, so its notes are still
                // judged by the hint before it.
                EXPECT_NE(hints.back(), lane < 2 ? RightHand : LeftHand) << record.time;
            }
        }
        if (record.type == RoundEnd)
            hitsOfRound.push_back(0);
        else if (record.type != 0)
            hints.push_back(record.type);
    }
    EXPECT_THAT(hints, ElementsAre(LeftHand, RightHand, BothHands));
    // 30 hits fill the bar; with two skills, some 70 hits in all fell the tutorial's monster.
    EXPECT_THAT(hitsOfRound, ElementsAre(Ge(35), Ge(45), 0));
}

} // namespace
} // namespace qen
