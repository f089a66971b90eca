// Friends and players' cards, where a journey cannot set the scene.
#include "core/GameManager.h"
#include "core/Request.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/ui/Widget.h"
#include "hub/social/PlayerTips.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

namespace qen::drive {
namespace {

/// The key of the first resident who has not applied to a new hero.
constexpr int FirstStranger = 10003;

// Asks the server for the resident with this key and runs the game until the reply has come; zero
// means that there is no reply yet. The callback writes into a local variable, so the wait has to
// come before the return.
std::uint64_t idOfKey(Driver& driver, int key)
{
    std::uint64_t id = 0;
    Request("friend.get").param("key", key).send([&id](const Reply& reply) { id = idOf(reply.data()); });
    driver.waitUntil([&id] { return id != 0; });
    return id;
}

// Looks up the id first, as the services take ids and not keys. The short wait lets the request go
// out before the next one.
void send(Driver& driver, const char* service, int key)
{
    Request(service).param("id", idOfKey(driver, key)).send();
    driver.wait(0.1F);
}

// Viewing runs the game until the card has filled and closed again, which leaves it fetched. The
// cache check runs no frame at all, so only a kept card can show its text.
struct CardTest : VeteranTest {
    void view(std::uint64_t id)
    {
        showPlayerCard(id);
        run({"until PlayerTips/ui_text_hp", "tap 2 954", "absent PlayerTips"});
    }

    /// A card that is fetched comes a frame later at the earliest.
    static bool isCached(std::uint64_t id)
    {
        showPlayerCard(id);
        const bool shown = Stage::has("PlayerTips/ui_text_hp");
        scenes().popAllScene();
        return shown;
    }
};

TEST_F(CardTest, IsKeptForTwoMinutes)
{
    const std::uint64_t id = idOfKey(m_driver, FirstStranger);
    view(id);
    m_driver.wait(118);
    EXPECT_TRUE(isCached(id));
    // The look at 118 seconds must not renew the card, or it would still be there two seconds
    // later.
    m_driver.wait(2);
    EXPECT_FALSE(isCached(id));
}

TEST_F(CardTest, TheOldestOfTwentyOneIsDroppedAndAllAtLogOut)
{
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 21; ++i)
        view(ids.emplace_back(idOfKey(m_driver, FirstStranger + i)));
    // The second card is asked for first, because asking for the dropped one could fetch it again
    // and push out another.
    EXPECT_TRUE(isCached(ids[1]));
    EXPECT_FALSE(isCached(ids[0]));

    game().logOut();
    run({"login"});
    EXPECT_FALSE(isCached(ids.back()));
}

TEST_F(VeteranTest, TheOwnCardCountsEveryMissingPointOfPower)
{
    // Takes the current power for the limit, so the player has to start out full. With an interval
    // of 330 seconds, sixty points take 19800 seconds: 330 / 60 gives 5 hours and 330 % 60 gives
    // 30 minutes, shown as "5 : 30 : 00".
    const int limit = player().attribute("power").asInt();
    const int interval = tables().intSetting("powerCountDown");
    player()["attribute"]["power"] = limit - 61;
    scenes().pushScene("PlayerInfoTips");
    // The next point is due now, and sixty more take an hour for each minute of the interval.
    EXPECT_EQ(Stage::textOf(Stage::find("lbl_timeFull").at(0)),
              fmt::format("{} : {:02} : 00", interval / 60, interval % 60));
    m_driver.run(fmt::format("expect atl_strength {0}/{0}", limit));
    run({"expect lbl_timeFull 0 : 00 : 00"});
}

TEST_F(NewHeroTest, AnApplicationStaysOnlyWhileTheFriendListIsFull)
{
    const int limit = tables().m_playerBaseMap[1].friendLimit;
    // Fills the list to the brim with strangers, who have no application of their own that could
    // mix with the ones on show.
    for (int i = 0; i < limit; ++i)
        send(m_driver, "friend.add", FirstStranger + i);
    run({"tap ui_btn_more", "tap ui_btn_friend", R"(tap "Pip"~ui_btn_agree)", R"(until "Your friend list is full.")",
         "absent AlertDialogLayer", R"(until "Pip")"});

    // Key 10001 is turned down behind the open screen, so the button still offers an application
    // that the server no longer has. Only that row goes; the next one stays.
    send(m_driver, "friend.deny", FirstStranger - 2);
    run({R"(tap "Pip"~ui_btn_agree)", R"(until "That application is gone.")", R"(absent "Pip")", R"(until "Hum")"});
}

TEST_F(NewHeroTest, TheHeadFollowsTheHeroWhoIsLoggedIn)
{
    // Compares pictures by address, so the test needs no file names.
    const auto head = [] { return &dynamic_cast<Widget&>(*Stage::find("btn_show/ui_img_head").at(0)).picture(); };
    const Picture* boy = head();
    game().logOut();
    run({"until BoardLayer", "wait 1", "tap 2 954", "tap btn_change", R"(tap "21 - 23")",
         "tap cell_server_0/btn_select", "tap btn_ok", "tap btn_enter", "tap ui_btn_girl_s"});
    createHero();
    run({"state attribute.sex 0", "insync"});
    EXPECT_NE(head(), boy);
}

} // namespace
} // namespace qen::drive
