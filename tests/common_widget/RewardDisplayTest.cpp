/*
 * Shows rewards as icons, as floating gains and on two reward screens, then taps and waits to see
 * what opens, what closes and when. The fixture loads the tables and registers the screens before
 * a test body runs, with a listening ItemUseTips whose argument can be read back. Rewards come
 * from box(), which needs the loaded tables. The screens run on simulated time, so the waits
 * decide which stage of an animation a tap meets.
 */
#include "common_widget/item/IconTile.h"
#include "common_widget/list/ListView.h"
#include "common_widget/reward/PublicUtility.h"
#include "common_widget/reward/RewardAnimTips.h"
#include "common_widget/reward/RewardsViewTips.h"
#include "core/GameManager.h"
#include "data/StaticData.h"
#include "engine/io/Files.h"
#include "tests/support/ScreenTest.h"

namespace qen {
namespace {

class RewardDisplayTest : public ScreenTest {
protected:
    RewardDisplayTest()
    {
        Files::setWritableDir(Files::installDir() + "served/config/");
        StaticData::getInstance().loadData();
        InfoMap::getInstance().loadSet("InfoMap.csv", false);
        scenes().registerScene("RewardAnimTips", make<RewardAnimTips>(), true);
        scenes().registerScene("RewardsViewTips", make<RewardsViewTips>(), true);
        // m_tips has its initializer at its declaration, so it exists before this body runs.
        scenes().registerScene("ItemUseTips", m_tips, true);
    }

    static Json::Value box()
    {
        // Takes the first treasure box of the table, whatever its code, so the table must hold at
        // least one.
        Json::Value item = PublicUtility::getJsonBySbuItem({ItemType::Case, tables().m_treasureBoxMap.front().code, 1});
        item["amount"] = 1;
        return item;
    }

    static Json::Value boxes(int count)
    {
        // With a count of 0 nothing is appended and the value stays null instead of becoming an
        // empty array. Two cases of the list test pass their souls like that.
        Json::Value all;
        while (count-- > 0)
            all.append(box());
        return all;
    }

    static Layout& rewardsList()
    {
        const NodePtr content = scenes().getRegisterScene("RewardsViewTips")->children().front();
        // Finds the list by its place in the tree, as the last child of the screen's first child.
        // The cast to a reference throws if another type of node stands there, so a changed tree
        // fails at once.
        return dynamic_cast<Layout&>(*content->children().back());
    }

    std::shared_ptr<Listening<Tips>> m_tips = make<Listening<Tips>>();
};

TEST_F(RewardDisplayTest, ATileOutlivesItsEntryAndClearsTheNewMarkOfTheOneThatReplacedIt)
{
    PublicUtility::dealWithRewards(box());
    const IconTilePtr tile = IconTile::create(player().section("case")[0]);
    tile->showNewLogo();
    tile->setPosition(ScreenCenter);
    m_screen->addChild(tile);
    // The entry that the tile was made from is gone after this. The next line brings an equal one,
    // marked as new, and the tap has to clear the mark on that one.
    player().clear();
    PublicUtility::dealWithRewards(box());

    tap(ScreenCenter);
    EXPECT_EQ(m_tips->enterArg().as<IconTile>(), tile);
    EXPECT_FALSE(player().section("case")[0]["newGoods"].asBool());
}

TEST_F(RewardDisplayTest, AnIconInATappableRowTakesItsTapsAndLetsTheListScroll)
{
    const auto ui = layoutOf(R"({"children": [{"name": "list", "rect": [0, 0, 640, 400]},
        {"name": "row", "size": [640, 100], "children": [{"is": "slot", "name": "slot"}]}]})");
    m_screen->addChild(ui);
    int rowTaps = 0;
    const auto list = addList(*ui, {.panel = "list",
                                    .row = "row",
                                    .fill = [](Widget& row, int) { mountReward(row, "slot", box()); },
                                    .tap = [&](int) { ++rowTaps; }});
    list->reload(20);
    wait(0.1F);

    // The point lies on the icon in a row. The icon opens its tips and the row must not count the
    // same tap.
    tap({320, 350});
    EXPECT_TRUE(isOpen("ItemUseTips"));
    EXPECT_EQ(rowTaps, 0);
    scenes().popScene();
    // This drag starts on an icon as well. Twenty rows of 100 points in a panel of 400 leave room
    // to scroll, so the list must take over the touch and the icon must not open.
    drag({320, 150}, {320, 350}, 0.3F);
    EXPECT_FALSE(isOpen("ItemUseTips"));
    EXPECT_NE(list->contentOffset(), list->startOffset());
}

TEST_F(RewardDisplayTest, GainsFloatInTurnAndOnlyThoseAboveZero)
{
    player()["attadd"] = parseJson(R"({"coins": 50, "cny": 0, "mgp": 7})").value();
    PublicUtility::showRewardsAnim(boxes(2), GainCoins | GainCny);
    const NodePtr container = scenes().getCurAnimNode();
    // Two boxes and the coins make three. The cny are asked for but are 0, and the 7 mgp are not
    // among the flags passed.
    ASSERT_EQ(container->children().size(), 3U);
    EXPECT_EQ(container->children().back()->children().back()->shownText(), "/50");

    wait(0.9F);
    EXPECT_GT(container->children()[1]->scaleX(), 0);
    // The third has not begun to grow while the second is already visible, which shows that they
    // start one after another.
    EXPECT_EQ(container->children()[2]->scaleX(), 0);
    wait(1.5F);
    EXPECT_TRUE(container->children().empty());
}

TEST_F(RewardDisplayTest, TheUnveilingCannotBeClosedBeforeItIsOver)
{
    using enum RewardSource;
    for (const RewardSource source : {FragmentMerged, BoxOpened, SuitBuilt, SuitUpgraded}) {
        scenes().pushScene("RewardAnimTips", Value::array(source, PublicUtility::showReward(box()), JsonObject{box()}));
        wait(1.5F);
        tap({20, 20});
        // Asserted, since a screen that closed too early or too late would leave the next source
        // of the loop in a wrong state.
        ASSERT_TRUE(isOpen("RewardAnimTips"));
        wait(3);
        tap({20, 20});
        ASSERT_FALSE(isOpen("RewardAnimTips"));
        EXPECT_EQ(m_screen->results.back(), closedWithoutAction());
    }
    EXPECT_THAT(m_missing, testing::IsEmpty());
}

TEST_F(RewardDisplayTest, TheListGrowsWithItsRowsAndClosesOnlyFromOutside)
{
    using enum RewardSource;
    // The height follows the number of icons, rewards and souls together: 3 + 1 give 230, 11 give
    // 300 and 16 give 350.
    for (const auto& [source, rewards, souls, height] :
         {std::tuple{Recast, 3, 1, 230}, {Decomposition, 11, 0, 300}, {BoxOpened, 16, 0, 350}}) {
        scenes().pushScene("RewardsViewTips", Value::array(JsonObject{boxes(rewards)}, JsonObject{boxes(souls)}, source,
                                                           JsonObject{box()}));
        // A tap outside right after the screen opened must not close it: the screen is still
        // expected to be open further down.
        tap({20, 20});
        wait(3);
        const Rect panel = rewardsList().node("panel_icons").worldBounds();
        EXPECT_EQ(panel.height, height);
        // Two points inside the corner of the panel, where no icon need be hit, still counts as
        // inside.
        tap({panel.right() - 2, panel.y + 2});
        ASSERT_TRUE(isOpen("RewardsViewTips"));
        tap({panel.x + 50, panel.top() - 50});
        EXPECT_TRUE(isOpen("ItemUseTips"));
        m_tips->close();
        tap({20, 20});
        ASSERT_FALSE(isOpen("RewardsViewTips"));
    }
    EXPECT_THAT(m_missing, testing::IsEmpty());
}

} // namespace
} // namespace qen
