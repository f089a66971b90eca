/*
 * Moves the clock over hours, days and weeks to check rewards, swaps, rankings and tasks that
 * depend on the date. Progress is written straight into the hero with `arrange`, and the services
 * then have to judge it. `comeBackAfter` both waits and logs in again, so a call made after it
 * runs in a new session.
 */
#include "data/Items.h"
#include "server/hero/Deeds.h"
#include "server/hero/Gear.h"
#include "server/hero/Mailbox.h"
#include "server/hero/Rewards.h"
#include "server/hero/SeasonTicket.h"
#include "server/hero/Wallet.h"
#include "tests/server/SandboxTest.h"

#include <algorithm>

namespace qen::server {
namespace {

class EventsTest : public SandboxTest {
protected:
    /// Sessions do not last for days.
    void comeBackAfter(Time time)
    {
        wait(time);
        robin.enter();
    }

    int tip(const char* name) const { return robin.call("player.tips")[name].asInt(); }

    // Not const, since entering again replaces the session id.
    Client robin = player();
};

TEST_F(EventsTest, EachDailyRewardIsAnnouncedPaidOnceAndBackTheNextDay)
{
    // Service, its counter in the tips, and the code that refuses a second claim on the same day.
    const std::tuple<const char*, const char*, int> rewards[] = {
        {"activity.daymark.checkin", "dailyMark", 1302},
        {"activity.openmark.checkin", "openMark", 1302},
        {"activity.monthcardmark.accept", "monthcard", 1302},
        {"activity.recoverpower.use", "recoverPower", 2101},
    };
    // The monthly card is refused without a season ticket, so the ticket must be added before the
    // loop, which expects all four rewards to be open.
    EXPECT_EQ(robin.call("activity.monthcardmark.accept").rc(), 1303);
    arrange(robin, addSeasonTicket);

    // The second day repeats the same checks, which shows that the counters return to 1 and the
    // claims open again.
    for (int day = 0; day < 2; ++day) {
        for (const auto& [service, counter, refusal] : rewards) {
            SCOPED_TRACE(service);
            EXPECT_EQ(tip(counter), 1);
            EXPECT_EQ(robin.call(service).rc(), 0);
            EXPECT_EQ(tip(counter), 0);
            EXPECT_EQ(robin.call(service).rc(), refusal);
        }
        comeBackAfter(Day);
    }
}

TEST_F(EventsTest, TheRoundOfSevenWaitsForTheHeroButTheOpeningDaysDoNot)
{
    // Four days pass between claims, yet the count goes up by one, and after 7 it begins again at
    // 1. The days of this round are counted by claims, not by the calendar.
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        robin.call("activity.daymark.checkin");
        EXPECT_EQ(robin.call("activity.daymark.info")["day"].asInt(), day);
        comeBackAfter(4 * Day);
    }
    // The opening days follow the calendar: after 32 days they are over, although the hero never
    // claimed one.
    EXPECT_EQ(tip("openMark"), -1);
    EXPECT_EQ(robin.call("activity.openmark.checkin").rc(), 1301);
}

TEST_F(EventsTest, SongsChangeAtNoonAndInTheEveningButNotAtMidnight)
{
    // The waits add up to 0, 5, 6, 23 and 24 hours. A change falls in the sixth hour and another
    // in the twenty-fourth, but none in the night between them.
    for (const auto& [hours, isNew] : {std::pair{0, true}, {5, false}, {1, true}, {17, false}, {1, true}}) {
        comeBackAfter(hours * Hour);
        EXPECT_EQ(robin.call("activity.recoverpower.use").rc() == 0, isNew) << hours;
    }
}

TEST_F(EventsTest, ASwapTakesOnlySparePiecesAndNamesThemAtTheirPlacesAmongTheCosts)
{
    constexpr int BladesForBlade = 82000005;
    Id white = 0;
    Id green = 0;
    arrange(robin, [&](Hero& hero) {
        earn(hero, ItemType::Coins, 3000);
        white = addPiece(hero, 10100000).id;
        // A strengthened piece is not spare. The hero owns both kinds and the coins, so this level
        // alone makes the first swap fail.
        addPiece(hero, 10200000).level = 2;
    });
    EXPECT_EQ(robin.call("swap.buy", "code={}", BladesForBlade).rc(), 3301);

    arrange(robin, [&](Hero& hero) { green = addPiece(hero, 10200000).id; });
    const Reply swapped = robin.call("swap.buy", "code={}", BladesForBlade);
    // The order follows the costs of the swap, so the white piece comes first. The second id must
    // be the fresh green piece, not the strengthened one.
    EXPECT_EQ(swapped["usedEquipIds"][0].asUInt64(), white);
    EXPECT_EQ(swapped["usedEquipIds"][1].asUInt64(), green);

    comeBackAfter(8 * Day);
    EXPECT_EQ(robin.call("swap.buy", "code={}", BladesForBlade).rc(), 3302);
    // After eight days the offer can no longer be bought and is not listed either; -1 means that
    // the code was not found.
    EXPECT_EQ(indexOfCode(robin.call("swap.info", "type=1")["results"], BladesForBlade), -1);
}

TEST_F(EventsTest, ARankingCountsItsWeekAndMailsItsPrizeOnce)
{
    arrange(robin, [](Hero& hero) { record(hero, Deeds::BoxOpened, 500); });
    EXPECT_EQ(robin.call("periodrank.info", "type=4")["selfRank"].asInt(), 1);

    comeBackAfter(60 * Day);
    EXPECT_LE(robin.call("periodrank.info", "type=4")["selfRank"].asInt(), 0);
    // Asked twice because a repeated call could mail the prize again.
    robin.call("player.tips");
    robin.call("player.tips");
    // The reward of ranking 4 for the first place. Mails are matched by their items, so others in
    // the box do not disturb the count.
    const auto& first = tables.m_periodrankRewardMap[Periodrank_reward::keyOf(4, 1)].rewards;
    arrange(robin,
            [&](Hero& hero) { EXPECT_EQ(std::ranges::count(hero.state<Mailbox>().mails, first, &Mail::items), 1); });
}

TEST_F(EventsTest, LimitedTasksStartAfreshEachSeasonButThoseForLevels)
{
    constexpr int WinThree = 73100001;
    constexpr int ReachFive = 73500001;
    const auto accept = [&](int code) { return robin.call("periodactivity.accept", "code={}", code).rc(); };
    // Fulfils both tasks at once: three stages won for the one, level 5 for the other.
    const auto earnBoth = [](Hero& hero) {
        record(hero, Deeds::StageWon, 3);
        hero.identity().level = 5;
    };
    // Three refusals are told apart: 1003 for an unknown task, 1002 for one not yet fulfilled and
    // 1001 for one already paid.
    EXPECT_EQ(accept(1), 1003);
    EXPECT_EQ(accept(WinThree), 1002);
    arrange(robin, earnBoth);
    EXPECT_EQ(accept(WinThree), 0);
    EXPECT_EQ(accept(WinThree), 1001);
    EXPECT_EQ(accept(ReachFive), 0);

    comeBackAfter(14 * Day);
    // The wins of the last season no longer count, so the task has to be fulfilled again. The
    // level task stays paid.
    EXPECT_EQ(accept(WinThree), 1002);
    arrange(robin, earnBoth);
    EXPECT_EQ(accept(WinThree), 0);
    EXPECT_EQ(accept(ReachFive), 1001);
}

} // namespace
} // namespace qen::server
