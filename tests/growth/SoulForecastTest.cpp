/*
 * Checks the forecast of what feeding experience to a soulstone would bring: levels, effect and
 * progress. The tables give the total experience at which each level starts, and a forecast is
 * made from a stone's state and the experience to be gained.
 */
#include "growth/soul/SoulForecast.h"
#include "tests/data/TableFixture.h"

namespace qen {
namespace {

class SoulForecastTest : public TableFixture {
protected:
    SoulForecastTest()
    {
        table("effects_desc.csv", "type,dataType", {"1,0", "2,1"});
        table("soulstone.csv", "code,effectType", {"41,1", "42,2"});
        table("soulstone_update.csv", "code,level,exp,effectValue",
              {"41,1,0,5", "41,2,40,8", "41,3,120,15", "42,1,0,10", "42,2,40,25"});
    }
};

TEST_F(SoulForecastTest, ALevelIsReachedExactlyAtItsThreshold)
{
    const Json::Value stone = json("{'code':'41','level':1,'exp':10}");
    // The stone has 10 already: 29 more makes 39 and misses the 40 of level 2, 30 reaches it and
    // raises the effect from 5 to 8. Beyond 120 the last level holds, however much is added.
    for (const auto& [gain, levels, effect] : {std::tuple{29, 0, "0"}, {30, 1, "3"}, {110, 2, "10"}, {9999, 2, "10"}}) {
        const SoulForecast forecast(stone, gain);
        EXPECT_EQ(forecast.levelsGained, levels) << gain;
        EXPECT_EQ(forecast.effectGained, effect) << gain;
    }
    // Effect type 2 has dataType 1, which shows tenths of a percent: 25 - 10 = 15 gives 1.5%. The
    // missing exp counts as 0.
    EXPECT_EQ(SoulForecast(json("{'code':'42','level':1}"), 40).effectGained, "1.5%");
}

TEST_F(SoulForecastTest, ProgressCountsWithinTheLevel)
{
    // At level 2, 50 - 40 = 10 of 120 - 40 = 80 are done. At the last level both figures stay at
    // its threshold of 120, and an unknown code gives zeros.
    for (const auto& [stone, progress, needed] : {std::tuple{"{'code':'41','level':2,'exp':50}", 10, 80},
                                                  {"{'code':'41','level':3,'exp':500}", 120, 120},
                                                  {"{'code':'404','level':1,'exp':5}", 0, 0}}) {
        const SoulForecast forecast(json(stone), 0);
        EXPECT_EQ(forecast.progress, progress) << stone;
        EXPECT_EQ(forecast.needed, needed) << stone;
    }
}

} // namespace
} // namespace qen
