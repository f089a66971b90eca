/*
 * Checks that the rewards of tasks and mails are paid once and to the right hero. Tasks fill up
 * from recorded deeds, are accepted for their pay and then leave the list, to be followed by a
 * successor or to return the next day. A mail has to give up its items before it can be deleted.
 */
#include "data/Items.h"
#include "server/hero/Deeds.h"
#include "server/hero/Mailbox.h"
#include "tests/server/SandboxTest.h"

#include <set>

namespace qen::server {
namespace {

constexpr int FirstMission = 71100001;
constexpr int ComboOf50 = 74000001;
constexpr int ComboOf100 = 74000002;
constexpr int DailyPerfects = 72100004;

using TasksTest = SandboxTest;
using MailTest = SandboxTest;

// Gives null for a task that is not in the list, which is how the tests tell that it has been paid
// or is not yet due.
Json::Value listed(const Client& client, int task)
{
    const Reply all = client.call("task.all");
    return all[indexOfCode(all.data(), task)].value();
}

TEST_F(TasksTest, AMissionIsPaidOnceAndBringsTheNext)
{
    const Client robin = player();
    EXPECT_EQ(robin.call("task.accept", "code={}", FirstMission).rc(), 1002);
    // Refused because `ComboOf50` has to be accepted first; a task that is merely unfinished gives
    // 1002.
    EXPECT_EQ(robin.call("task.accept", "code={}", ComboOf100).rc(), 1003);
    EXPECT_EQ(robin.call("player.tips")["task"]["1"].asInt(), 0);

    robin.fight("point", FirstStage);
    EXPECT_EQ(robin.call("player.tips")["task"]["1"].asInt(), 1);
    const int coins = robin.attribute("coins");
    EXPECT_GT(robin.call("task.accept", "code={}", FirstMission)["player"]["coins"].asInt(), coins);

    EXPECT_EQ(robin.call("task.accept", "code={}", FirstMission).rc(), 1001);
    EXPECT_TRUE(listed(robin, FirstMission).isNull());

    EXPECT_TRUE(listed(robin, ComboOf100).isNull());
    EXPECT_EQ(robin.call("task.accept", "code={}", ComboOf50).rc(), 0);
    // Finished as soon as it is listed: the fight's combo counted although the task was not yet in
    // the list.
    EXPECT_EQ(listed(robin, ComboOf100)["finish"], true);
}

TEST_F(TasksTest, ADailyTaskCountsOnlyTodayAndReturnsTomorrow)
{
    const Client robin = player();
    const int steps = tables.m_taskMap[DailyPerfects].steps;
    // Five more than needed, to show that the progress stops at `steps`.
    arrange(robin, [&](Hero& hero) { record(hero, Deeds::Perfects, steps + 5); });
    EXPECT_EQ(listed(robin, DailyPerfects)["progress"], steps);
    EXPECT_EQ(robin.call("task.accept", "code={}", DailyPerfects).rc(), 0);
    EXPECT_TRUE(listed(robin, DailyPerfects).isNull());

    // The task returns at 0, as yesterday's deeds do not count for it.
    wait(Day);
    EXPECT_EQ(listed(robin, DailyPerfects)["progress"], 0);
    EXPECT_EQ(robin.call("task.accept", "code={}", DailyPerfects).rc(), 1002);
}

TEST_F(MailTest, ItemsAreTakenOnceAndOnlyThenMayTheMailGo)
{
    const Client robin = player();
    const Client other = player("Other");
    const Reply page = robin.call("mail.list", "start=0");
    const std::uint64_t id = page["mails"][0]["id"].asUInt64();
    EXPECT_NE(page["mails"][0]["content"].asString().find("ENCORE"), std::string::npos);

    EXPECT_EQ(other.call("mail.accept", "id={}", id).rc(), 1201);
    EXPECT_EQ(robin.call("mail.delete", "id={}", id).rc(), 1205);
    EXPECT_TRUE(robin.call("mail.read", "id={}", id)["isRead"].asBool());
    // Reading alone does not clear the hint; it stays at 1 until the items are taken.
    EXPECT_EQ(robin.call("player.tips")["mail"].asInt(), 1);

    const int coins = robin.attribute("coins");
    EXPECT_GT(robin.call("mail.accept", "id={}", id)["player"]["coins"].asInt(), coins);
    EXPECT_EQ(robin.call("mail.accept", "id={}", id).rc(), 1203);
    EXPECT_EQ(robin.call("player.tips")["mail"].asInt(), 0);
    EXPECT_EQ(robin.call("mail.delete", "id={}", id).rc(), 0);
    EXPECT_EQ(robin.call("mail.list", "start=0")["total"].asInt(), 0);
}

TEST_F(MailTest, PagesHoldEveryMailOnce)
{
    const Client robin = player();
    arrange(robin, [](Hero& hero) {
        // These 24 and the one that a new hero already has make 25.
        for (int count = 1; count < 25; ++count)
            sendMail(hero, "Hello", "");
    });
    std::set<std::uint64_t> seen;
    // Pages hold ten mails: 10 + 10 + 5, and a start past the end gives an empty page. With 25
    // different ids among 25 rows, none came twice.
    for (const auto& [start, size] : {std::pair{0, 10}, {10, 10}, {20, 5}, {30, 0}}) {
        const Reply page = robin.call("mail.list", "start={}", start);
        EXPECT_EQ(page["mails"].size(), size);
        for (JsonView mail : page["mails"])
            seen.insert(mail["id"].asUInt64());
    }
    EXPECT_EQ(seen.size(), 25);
}

} // namespace
} // namespace qen::server
