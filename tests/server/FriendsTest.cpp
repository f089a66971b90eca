/*
 * Lets two players apply, accept, deny and delete through the friend services, and checks both
 * sides after the steps that concern both. The area also holds residents, heroes that no test
 * client plays. They serve to fill a friend list, to lend their strength in a fight and to be
 * compared with one another.
 */
#include "server/hero/Friends.h"
#include "server/frame/Area.h"
#include "server/hero/Figures.h"
#include "tests/server/SandboxTest.h"

#include <set>
#include <tuple>

namespace qen::server {
namespace {

class FriendsTest : public SandboxTest {
protected:
    static int ask(const Client& client, const char* service, Id id) { return client.call(service, "id={}", id).rc(); }
    static int friendCount(const Client& client) { return client.call("friend.list").data().size(); }

    // Adds residents until the hero has no room left. Room is checked before each one, so the list
    // is not overfilled, but the area must hold enough residents to fill it.
    void fillList(const Client& client) const
    {
        arrange(client, [](Hero& hero) {
            for (Hero& other : hero.area.heroes()) {
                if (other.isResident() && hasRoomForFriend(hero))
                    befriend(hero, other);
            }
        });
    }
};

TEST_F(FriendsTest, NoTwoResidentsLookAlike)
{
    std::set<std::tuple<int, int, int, int>> seen;
    // The residents belong to the area, so any hero in it gives access to them all.
    arrange(player(), [&](Hero& hero) {
        for (Hero& other : hero.area.heroes()) {
            if (!other.isResident())
                continue;
            const Identity& identity = other.identity();
            const auto look = std::tuple{identity.level, identity.sex, identity.vip, figuresOf(other).might};
            // `insert` reports false when an equal look is already in the set.
            EXPECT_TRUE(seen.insert(look).second) << identity.nickname << " looks like another resident";
        }
    });
    // Makes sure that the loop really compared a crowd; with no residents the check above would
    // pass unseen.
    EXPECT_GT(seen.size(), 30U);
}

TEST_F(FriendsTest, TwoPlayersFindAcceptAndDeleteEachOther)
{
    const Client robin = player("Robin");
    const Client sam = player("Sam");
    const Reply samsCard = robin.call("friend.get", "key={}", sam.call("player.getInit")["player"]["key"].asString());
    EXPECT_EQ(samsCard["id"].asUInt64(), sam.heroId());
    EXPECT_EQ(robin.call("friend.get", "key=999999999").rc(), 604);
    EXPECT_EQ(ask(robin, "friend.add", robin.heroId()), 607);
    // There is no application yet, so there is nothing to accept.
    EXPECT_EQ(ask(sam, "friend.accept", robin.heroId()), 605);

    // Sam may already have applications. A new one goes to the end, so with 3 waiting it is found
    // at index 3.
    const int waiting = sam.call("player.tips")["friendAsk"].asInt();
    EXPECT_EQ(ask(robin, "friend.add", sam.heroId()), 0);
    EXPECT_EQ(ask(robin, "friend.add", sam.heroId()), 606);
    EXPECT_EQ(sam.call("friend.asks")[waiting]["nickname"].asString(), "Robin");
    // Denying removes the application without making a friend, and Robin may apply again at once;
    // otherwise the next call would give 606, as the repeated one did.
    EXPECT_EQ(ask(sam, "friend.deny", robin.heroId()), 0);
    EXPECT_EQ(friendCount(robin), 0);

    EXPECT_EQ(ask(robin, "friend.add", sam.heroId()), 0);
    EXPECT_EQ(ask(sam, "friend.accept", robin.heroId()), 0);
    // Accepting uses up the application, so the count is back where it started.
    EXPECT_EQ(sam.call("player.tips")["friendAsk"].asInt(), waiting);
    EXPECT_TRUE(robin.call("player.view", "id={}", sam.heroId())["isFriend"].asBool());
    EXPECT_EQ(ask(robin, "friend.add", sam.heroId()), 603);

    EXPECT_TRUE(robin.call("friend.delete", "id={}", sam.heroId()).data().asBool());
    // One deletion clears both lists. The counts cannot be negative, so a sum of 0 means that both
    // are empty.
    EXPECT_EQ(friendCount(robin) + friendCount(sam), 0);
}

TEST_F(FriendsTest, AFullListOnEitherSideKeepsTheApplication)
{
    const Client robin = player("Robin");
    const Client sam = player("Sam");
    ask(robin, "friend.add", sam.heroId());
    // Robin's list is filled after applying, so it is the acceptance that meets the full list.
    fillList(robin);
    EXPECT_EQ(ask(sam, "friend.accept", robin.heroId()), 602);
    fillList(sam);
    // With both lists full, the code for the accepting side's own list wins over the one for the
    // other side.
    EXPECT_EQ(ask(sam, "friend.accept", robin.heroId()), 601);
    // The application can still be denied, so neither failed acceptance removed it.
    EXPECT_EQ(ask(sam, "friend.deny", robin.heroId()), 0);
}

TEST_F(FriendsTest, AnAssistantLendsWhatTheListShowsAndAFriendEarnsMore)
{
    const Client robin = player();
    const Reply candidates = robin.call("friend.assist");
    ASSERT_EQ(candidates.data().size(), 10);
    const Id assistant = candidates[0]["id"].asUInt64();
    const auto pointsAfterAssistedWin = [&] {
        // Read anew before each fight. The prepared attack must exceed it by exactly the attack
        // shown in the list of candidates.
        const int attack = robin.attribute("atk");
        const Reply prepared = robin.call("point.prepare", "code=60000001&friendId={}", assistant);
        EXPECT_EQ(prepared["player"]["atk"].asInt(), attack + candidates[0]["atk"].asInt());
        return robin.call("point.finish", "{}", reportOf(60000001, prepared))["player"]["fsp"].asInt();
    };
    EXPECT_EQ(pointsAfterAssistedWin(), 5);
    EXPECT_EQ(ask(robin, "friend.add", assistant), 0);
    // The points are a running total: 5 for the win with a stranger, then 10 more with the same
    // assistant as a friend.
    EXPECT_EQ(pointsAfterAssistedWin(), 15);
}

} // namespace
} // namespace qen::server
