// The songs and charts that the game ships, as they come out of the bake.
#include "core/audio/SongDecoder.h"
#include "core/download/Unzip.h"
#include "data/csv/Row.h"
#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numeric>

namespace qen {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

constexpr int RoundEnd = 1;
constexpr int TurnsMs = 9000;
constexpr int LastTurnMs = 4200;
constexpr int LongestFlightMs = 3360;

struct Record {
    int time;
    int type;
    std::array<int, 4> lanes;
    int reserved;

    int noteCount() const { return static_cast<int>(4 - std::ranges::count(lanes, 0)); }
};

struct Chart {
    explicit Chart(const std::string& path)
    {
        const std::string bytes = Files::read(path).value();
        records.resize((bytes.size() - sizeof header) / sizeof(Record));
        std::memcpy(&header, bytes.data(), sizeof header);
        std::memcpy(records.data(), &bytes[sizeof header], records.size() * sizeof(Record));
    }

    struct {
        int audioOffset;
        int holdTick;
        int noteCount;
        int roundCount;
        int tempo;
        int reserved[9];
    } header;
    std::vector<Record> records;
};

class Recording {
public:
    explicit Recording(const std::string& path)
    {
        SongDecoder song(path);
        std::array<std::int16_t, 4096> buffer;
        for (int count = 0; song && (count = song.read(buffer)) > 0;) {
            for (int i = 0; i < count; i += 2) {
                m_peak = std::max({m_peak, std::abs(buffer[i]), std::abs(buffer[i + 1])});
                m_frames.push_back(static_cast<float>(buffer[i] + buffer[i + 1]));
            }
        }
    }

    int lengthMs() const { return static_cast<int>(m_frames.size() * 10 / 441); }
    int peak() const { return m_peak; }

    /// By how many decibels the treble jumps at that moment.
    double attackAt(int ms) const { return 10 * std::log10(trebleIn(ms, ms + 25) / trebleIn(ms - 25, ms)); }

private:
    double trebleIn(int fromMs, int toMs) const
    {
        double energy = 1;
        for (int i = fromMs * 441 / 10; i < toMs * 441 / 10; ++i)
            energy += std::pow(m_frames.at(i) - m_frames.at(i - 1), 2);
        return energy;
    }

    std::vector<float> m_frames;
    int m_peak = 0;
};

/// Two thumbs, each with two lanes, can play it: no overlap, no finger hurried, nothing held across a round mark.
void expectPlayable(const Chart& chart)
{
    std::array<int, 4> laneFreeAt{};
    std::array<int, 2> handFreeAt{};
    int notes = 0;
    for (const Record& record : chart.records) {
        SCOPED_TRACE(record.time);
        notes += record.noteCount();
        EXPECT_EQ(record.noteCount() == 0, record.type == RoundEnd);
        if (record.type == RoundEnd) {
            EXPECT_GE(record.time, std::ranges::max(handFreeAt) - 105);
        }
        for (int lane = 0; lane < 4; ++lane) {
            const int value = record.lanes[lane];
            if (value == 0)
                continue;
            EXPECT_GE(record.time, laneFreeAt[lane]);
            EXPECT_GE(record.time, handFreeAt[lane / 2]);
            const int release = record.time + (value > 1 ? value * chart.header.holdTick : 0);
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
    EXPECT_GE(chart.header.audioOffset + records.front().time, LongestFlightMs);
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        const int gap = records[i + 1].time - records[i].time;
        if (records[i].type == RoundEnd)
            EXPECT_THAT(gap, AllOf(Ge(TurnsMs), Le(TurnsMs + 1000))) << records[i].time;
        else
            EXPECT_THAT(gap, AllOf(Ge(100), Le(2500))) << records[i].time;
    }
    EXPECT_EQ(records.back().type, RoundEnd);
    EXPECT_GE(song.lengthMs(), chart.header.audioOffset + records.back().time + LastTurnMs);
}

void expectNotesOnOnsets(const Chart& chart, const Recording& song)
{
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
    EXPECT_GT(onTime[onTime.size() / 10], 1) << "nine notes in ten fall on a rise";
    for (const int shiftMs : {-80, -50, -25, 25, 50, 80})
        EXPECT_GT(onTime[median], attacksWhenShifted(shiftMs)[median] + 2) << "fits better " << shiftMs << " ms off";
}

std::vector<std::string> servedSongs()
{
    constexpr std::string_view Ending = "_ogg.zip";
    std::vector<std::string> names;
    std::error_code notBaked;
    for (const auto& file : std::filesystem::directory_iterator(Files::installDir() + "served/songs", notBaked)) {
        if (const std::string name = file.path().filename(); name.ends_with(Ending))
            names.push_back(name.substr(0, name.size() - Ending.size()));
    }
    std::ranges::sort(names);
    return names;
}

using ServedSong = testing::TestWithParam<std::string>;

TEST_P(ServedSong, HasAnEasyAndAHardChartThatFitIt)
{
    const TemporaryDirectory directory;
    const auto unpack = [&](const std::string& ending, const std::string& extension) {
        const std::string name = GetParam() + ending;
        EXPECT_TRUE(unzip(Files::installDir() + "served/songs/" + name + ".zip", directory.path(), extension));
        return directory.path() + name + extension;
    };
    const Recording song(unpack("_ogg", ".ogg"));
    ASSERT_THAT(song.lengthMs(), AllOf(Ge(70'000), Le(110'000)));
    EXPECT_THAT(song.peak(), AllOf(Ge(16'000), Le(32'000)));

    for (const auto& [ending, fewest, most] : {std::tuple{"_easy", 130, 190}, {"_hard", 220, 330}}) {
        SCOPED_TRACE(ending);
        const Chart chart(unpack(ending, ".notes"));
        EXPECT_THAT(chart.header.noteCount, AllOf(Ge(fewest), Le(most)));
        EXPECT_GE(std::ranges::count(chart.records, 2, &Record::noteCount), 4) << "chords";
        const auto hasHold = [](const Record& record) { return std::ranges::max(record.lanes) > 1; };
        EXPECT_GE(std::ranges::count_if(chart.records, hasHold), 4);
        expectPlayable(chart);
        expectRounds(chart, song, 4);
        expectNotesOnOnsets(chart, song);
    }
}

INSTANTIATE_TEST_SUITE_P(Songs, ServedSong, testing::ValuesIn(servedSongs()),
                         [](const auto& info) { return info.param; });

TEST(ChallengeStages, KnowHowManyJudgementsTheirChartsHold)
{
    const TemporaryDirectory directory;
    int stages = 0;
    Row::forEach(Files::installDir() + "served/config/challenge_point.csv", [&](const Row& stage) {
        const std::string name(stage.cell("songKeyId"));
        SCOPED_TRACE(name);
        ASSERT_TRUE(unzip(Files::installDir() + "served/songs/" + name + ".zip", directory.path(), FileKind::Chart));
        // A tap is judged once; a hold of value n at its start and at each of its n - 1 ticks.
        int judgements = 0;
        for (const Record& record : Chart(directory.path() + name + ".notes").records)
            judgements += std::accumulate(record.lanes.begin(), record.lanes.end(), 0);
        EXPECT_EQ(std::to_string(judgements), stage.cell("judgements"));
        ++stages;
    });
    EXPECT_GT(stages, 0);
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
    std::vector<int> hitsOfRound{0};
    for (const Record& record : chart.records) {
        for (int lane = 0; lane < 4; ++lane) {
            hitsOfRound.back() += record.lanes[lane];
            if (record.lanes[lane] != 0 && !hints.empty()) {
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
