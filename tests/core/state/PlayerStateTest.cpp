#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"

#include <gmock/gmock.h>

namespace qen {
namespace {

struct Activities : GameLayer, ActivityBadges {
    void updateYellowFocus() override { ++refreshes; }

    int refreshes = 0;
};

/// The main scene as far as the player's state reaches it.
struct MainScene : GameLayer, Hub {
    std::shared_ptr<GameLayer> getRegisterLayer(std::string_view name) const override
    {
        // Other names give null, so a badge refresh can arrive only through this one layer.
        return name == "ActivityLayer" ? activities : nullptr;
    }
    void updateData() override { ++updates; }

    std::shared_ptr<Activities> activities = make<Activities>();
    int updates = 0;
};

class PlayerState : public testing::Test {
protected:
    PlayerState() { scenes().registerScene("MainScene", m_main, false); }
    ~PlayerState() override { player().clear(); }

    std::shared_ptr<MainScene> m_main = make<MainScene>();
};

TEST_F(PlayerState, AnUpdateKeepsTheGainsAndRefreshesTheHub)
{
    player()["attribute"] = parseJson(R"({"coins": 100, "cny": 50, "level": 3})").value();
    const Json::Value fresh = parseJson(R"({"coins": 250, "cny": 20, "level": 4, "power": 7})").value();

    game().updatePlayerInfo(fresh);
    EXPECT_EQ(player().section("attribute").value(), fresh);
    // Gains are new minus old: 250 - 100 = 150 and 20 - 50 = -30. "power" had no old value, so its
    // whole 7 counts as gain, and "mgp", absent from both, reads as 0.
    EXPECT_EQ(player().section("attadd")["coins"].asInt(), 150);
    EXPECT_EQ(player().section("attadd")["cny"].asInt(), -30);
    EXPECT_EQ(player().section("attadd")["power"].asInt(), 7);
    EXPECT_EQ(player().section("attadd")["mgp"].asInt(), 0);
    EXPECT_EQ(m_main->updates, 1);

    // Nonsense in place of the hero changes nothing.
    for (const char* nonsense : {R"("gone")", "[]", "7"}) {
        game().updatePlayerInfo(parseJson(nonsense).value());
        EXPECT_EQ(player().section("attribute").value(), fresh) << nonsense;
    }
    EXPECT_EQ(m_main->updates, 1);
}

TEST_F(PlayerState, AnUpdateTakesWhatIsWellFormedAndKeepsTheRest)
{
    player()["attribute"] =
        parseJson(R"({"coins": 100, "cny": 50, "level": 3, "nickname": "Nova", "wears": [1]})").value();
    // A member is refused when its type differs from the one held: text for "coins", a list for
    // "level", a boolean for "nickname". "wears" is a list on both sides and is replaced, and
    // "vip" is new, so there is nothing to conflict with.
    const char* fresh = R"({"coins": "many", "cny": 20, "level": [4], "nickname": true, "wears": [2], "vip": 1})";

    game().updatePlayerInfo(parseJson(fresh).value());
    EXPECT_EQ(
        player().section("attribute").value(),
        parseJson(R"({"coins": 100, "cny": 20, "level": 3, "nickname": "Nova", "wears": [2], "vip": 1})").value());
    EXPECT_EQ(player().section("attadd")["coins"].asInt(), 0);
    EXPECT_EQ(player().section("attadd")["cny"].asInt(), -30);
    EXPECT_EQ(m_main->updates, 1) << "the top bar shows what was taken";
}

TEST_F(PlayerState, ABadgeRefreshesItsTabsOnlyWhenItRunsOut)
{
    player()["homeEvent"] = parseJson(R"({"checkIn": 1, "swap": 3})").value();

    // 3 drops to 2 and the tabs stay as they are; further down 1 drops to 0, which triggers the
    // single refresh.
    game().minusActivityFocus("swap");
    EXPECT_EQ(game().getActiviyFocusNum("swap"), 2);
    EXPECT_EQ(m_main->activities->refreshes, 0);

    game().minusActivityFocus("checkIn");
    EXPECT_EQ(game().getActiviyFocusNum("checkIn"), 0);
    EXPECT_EQ(m_main->activities->refreshes, 1);
}

} // namespace
} // namespace qen
