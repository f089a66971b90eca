// The hub's bars, where a journey cannot set the scene.
#include "core/GameManager.h"
#include "core/Roles.h"
#include "data/StaticData.h"
#include "hub/stages/FightEntryKind.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

#include <cmath>

namespace qen::drive {
namespace {

// Sets up the hub by opening layers or writing straight into the player's data, then reads the
// result off the widgets on the stage. The tests share no state of their own: each starts from the
// fixture's veteran player and changes only what it needs. Data written behind the hub's back
// shows up after a refresh or when the next tap reads it.
TEST_F(VeteranTest, TheBottomBarLightsOnlyTheMainButtonOfTheLayerShown)
{
    // Joins the names of the lit buttons, so a second lit one would make the string longer and
    // none leaves it empty.
    const auto lit = [] {
        std::string captions;
        for (const char* button : {"ui_btn_home", "ui_btn_hero", "ui_btn_growth", "ui_btn_bag", "ui_btn_shop"}) {
            if (Stage::find(fmt::format("{}/lbl_caption", button)).at(0)->color() == White)
                captions += button;
        }
        return captions;
    };
    const auto lightIsOver = [](const char* button) {
        const auto light = Stage::find("img_nav_light");
        // Only the horizontal middles count, to within one unit.
        return !light.empty() &&
               std::abs(Stage::middleOf(*light.at(0)).x - Stage::middleOf(*Stage::find(button).at(0)).x) < 1;
    };

    run({"tap ui_btn_bag", "until BagLayer", "wait 0.5"});
    EXPECT_EQ(lit(), "ui_btn_bag");
    EXPECT_TRUE(lightIsOver("ui_btn_bag"));

    // None of the five buttons stands for this layer, so the light goes away altogether.
    open("PointLayer", Value::array(FightEntryKind::Normal, "1011", "101"));
    EXPECT_EQ(lit(), "");
    EXPECT_FALSE(Stage::has("img_nav_light"));

    run({"tap ui_btn_home", "until HomeLayer", "wait 0.5"});
    EXPECT_EQ(lit(), "ui_btn_home");
    EXPECT_TRUE(lightIsOver("ui_btn_home"));
}

TEST_F(VeteranTest, TheHeroTabWearsThePlayersOwnHero)
{
    for (const auto& [sex, picture] : {std::pair{1, "feature/hero.png"}, {2, "feature/hero_girl.png"}}) {
        player()["attribute"]["sex"] = sex;
        hub().updateData();
        const auto icon = std::dynamic_pointer_cast<ImageWidget>(Stage::find("ui_btn_hero/img_icon").at(0));
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->picture().name, picture) << sex;
    }
}

TEST_F(VeteranTest, PowerAboveTheLimitIsFullAndNotForSale)
{
    const int limit = tables().m_playerBaseMap[player().attribute("level").asInt()].powerLimit;
    // Ten above the limit, not equal to it, so a check for equality alone would not do.
    player()["attribute"]["power"] = limit + 10;
    run({"tap ui_btn_add_power", R"(until "already full" 2)"});
}

} // namespace
} // namespace qen::drive
