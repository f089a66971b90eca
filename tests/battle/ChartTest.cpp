/*
 * Checks the chart parser, the lane geometry and the flight of notes against figures worked out
 * beforehand. Charts are filled in as ChartFile structs, turned into bytes in memory and handed to
 * Chart::parse, so no chart is read from disk. A ChartCursor then walks the parsed records, while
 * the lane and flight tests call their classes directly.
 */
#include "battle/rules/Chart.h"

#include "tests/battle/ChartFile.h"

#include <gtest/gtest.h>

namespace qen {
namespace {

TEST(Chart, ReadsWholeRecordsAndCountsItsRoundMarksItself)
{
    const ChartFile file{.offset = -1500,
                         .tick = 200,
                         .rounds = 9,
                         .records = {{100, 0, 1, 0, 3, 0}, {200, 7, 1, 1, 1, 1}, {300, 1}, {400, 3, 0, 1}, {500, 1}}};
    // A record is seven words, 28 bytes, so these 27 extra bytes are a broken one that must be
    // dropped.
    const auto chart = Chart::parse(file.bytes() + std::string(27, '\1'));

    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->audioOffset, -1.5);
    EXPECT_EQ(chart->holdTick, 0.2F);
    // The header says 9, but the two records of type 1, at 300 and 500, are what counts.
    EXPECT_EQ(chart->rounds, 2);
    EXPECT_EQ(chart->records[0].lanes, (std::array{1, 0, 3, 0}));

    std::vector<std::pair<int, bool>> walked;
    ChartCursor cursor(*chart);
    for (; !cursor.hasEnded(); cursor.updateFileData())
        walked.emplace_back(cursor.current().timeMs, cursor.current().isNoteRow());
    EXPECT_EQ(walked, (decltype(walked){{100, true}, {200, false}, {300, false}, {400, true}, {500, false}}));
    EXPECT_EQ(cursor.current().timeMs, 500);
}

TEST(Chart, BringsAnyTempoToABeatThatLightsCanFollow)
{
    // Tempo 60000 would give 1 s and 240000 0.25 s; both are brought to 0.5. Without a usable
    // tempo the beat is two ticks, and 0.5 when the tick is unusable too.
    const struct {
        int tempo, tick;
        float period;
    } cases[] = {{120000, 100, 0.5F}, {60000, 100, 0.5F},   {240000, 100, 0.5F}, {100000, 100, 0.6F},
                 {0, 200, 0.4F},      {-120000, 200, 0.4F}, {0, 0, 0.5F},        {-1, -1, 0.5F}};
    for (const auto& [tempo, tick, period] : cases) {
        const auto chart = Chart::parse(ChartFile{.tick = tick, .tempo = tempo, .records = {{0, 1}}}.bytes());
        EXPECT_FLOAT_EQ(chart->beatPeriod, period) << tempo << " " << tick;
        EXPECT_GT(chart->holdTick, 0);
    }
}

TEST(Chart, RefusesWhatCouldNeverEnd)
{
    // One byte less than the header's 14 words of four bytes.
    EXPECT_FALSE(Chart::parse(std::string(55, '\0')));
    EXPECT_FALSE(Chart::parse(ChartFile{.rounds = 3, .records = {{0, 0, 1}}}.bytes()));
}

TEST(Lanes, TouchesAndNotesFindTheirLanes)
{
    for (const auto& [x, lane] : {std::pair(-5, 0), {180, 0}, {181, 1}, {320, 1}, {321, 2}, {460, 2}, {461, 3}})
        EXPECT_EQ(Lanes::getPosIndex(x), lane) << x;
    EXPECT_FLOAT_EQ(Lanes::getNotePosX(0, 90), 87);
    EXPECT_FLOAT_EQ(Lanes::getNotePosX(2, 360), 360);
    EXPECT_FLOAT_EQ(Lanes::getNotePosX(3, 630), 320);
}

TEST(Flight, RunsFromTheTopToTheJudgeLineAtEverySpeed)
{
    // Levels outside 1 to 4 take the nearest one: 0 flies as 1, and 9 as 4.
    for (const auto& [level, lead] :
         {std::pair(1, 3.364), {2, 2.340}, {3, 1.794}, {4, 1.346}, {0, 3.364}, {9, 1.346}}) {
        const Flight flight(level);
        EXPECT_NEAR(flight.leadTime(), lead, 0.001) << level;
        EXPECT_NEAR(flight.heightAt(-flight.leadTime()), 630, 0.001);
        EXPECT_NEAR(flight.heightAt(0), 80, 0.001);
    }
    // 670 - 590 / e, and 80 + 62 sin(-1/8).
    EXPECT_NEAR(Flight(4).heightAt(-0.5), 452.95, 0.01);
    EXPECT_NEAR(Flight(4).heightAt(0, LaneMode::Wavy), 72.27, 0.01);
}

} // namespace
} // namespace qen
