// The book of orders paid for that the server has not yet confirmed, which outlives the game.
#include "shop/recharge/PaidOrders.h"
#include "core/GameManager.h"
#include "engine/io/Clock.h"
#include "engine/io/Settings.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/drive/Driver.h"

#include <gmock/gmock.h>

namespace qen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int Pack = 90000002;
// In milliseconds, as the wall clock counts: 86,400,000.
constexpr std::int64_t Day = 24LL * 3600 * 1000;

struct PaidOrdersBook : testing::Test {
    PaidOrdersBook() { m_driver.run("login"); }

    // Puts order and payment state into one list of strings, so that a single ElementsAre checks
    // both.
    static std::vector<std::string> idsOfHero()
    {
        std::vector<std::string> ids;
        for (const PaidOrders::Order& order : PaidOrders::ofHero())
            ids.push_back(order.id + (order.isReported ? " paid" : ""));
        return ids;
    }

    TemporaryDirectory m_directory;
    drive::Driver m_driver{{.dataDir = m_directory.path(), .profile = server::Profile::Veteran}};
};

TEST_F(PaidOrdersBook, KeepsAPaymentUntilItIsSettledAndTakesOneThatTheGameNeverPlaced)
{
    PaidOrders::remember("a", Pack);
    PaidOrders::remember("b", Pack);
    PaidOrders::reported("b", 0);
    // No remember("c") came before, so the report itself has to create the entry, with the pack it
    // names.
    PaidOrders::reported("c", Pack + 1);
    EXPECT_THAT(idsOfHero(), ElementsAre("a", "b paid", "c paid"));
    EXPECT_EQ(PaidOrders::find("c")->pack, Pack + 1);

    PaidOrders::forget("b");
    EXPECT_THAT(idsOfHero(), ElementsAre("a", "c paid"));
}

TEST_F(PaidOrdersBook, ForgetsOnlyTheUnpaidAfterAWeekAndTheOldestBeyondItsBound)
{
    PaidOrders::remember("unpaid", Pack);
    PaidOrders::remember("paid", Pack);
    PaidOrders::reported("paid", Pack);
    // Eight days is past the week for both orders, so payment is the one difference that decides
    // which stays.
    Clock::setWallMs(Clock::wallMs() + 8 * Day);
    EXPECT_THAT(idsOfHero(), ElementsAre("paid paid"));

    // With "paid" still in the book, these make one more than MostKept. The oldest entry goes even
    // though it is paid, which leaves "0" in front.
    for (std::size_t i = 0; i < PaidOrders::MostKept; ++i)
        PaidOrders::remember(std::to_string(i), Pack);
    EXPECT_EQ(idsOfHero().size(), PaidOrders::MostKept);
    EXPECT_EQ(idsOfHero().front(), "0");
}

TEST_F(PaidOrdersBook, AreAskedAboutOnlyByTheHeroWhoPlacedThemAndSurviveADamagedEntry)
{
    PaidOrders::remember("mine", Pack);
    // Adds three kinds of foreign entry behind the good one: a bare string, an object without
    // fields, and a complete order of another hero.
    Json::Value stored = Settings::getValue("paidOrders");
    stored.append("noise");
    stored.append(Json::objectValue);
    stored.append(parseJson(R"({"id": "theirs", "pack": 1, "hero": "9:9", "reported": true})").value());
    Settings::setValue("paidOrders", stored);
    EXPECT_THAT(idsOfHero(), ElementsAre("mine"));

    Settings::setValue("paidOrders", "not a list");
    EXPECT_THAT(idsOfHero(), IsEmpty());

    // Also shows that the book can be written again after its stored value was no list at all.
    PaidOrders::remember("mine", Pack);
    game().logOut();
    EXPECT_THAT(idsOfHero(), IsEmpty());
    // Without a hero the list is empty, but the order is kept and a lookup by id still finds it.
    EXPECT_TRUE(PaidOrders::find("mine"));
}

} // namespace
} // namespace qen
