// The floor of the battle, on the battle's own layout.
#include "battle/views/LaneView.h"
#include "tests/support/StageTest.h"

namespace qen {
namespace {

struct LaneViewTest : StageTest {
    // The layout and the lane view are built before this body runs, so the view works on a layout
    // that is not yet in the scene.
    LaneViewTest() { m_scene->addChild(ui); }

    std::shared_ptr<Layout> ui = make<Layout>("ui_layout_gamescene/ui_layout_gamescene.json");
    LaneView lanes{*ui, "ui_bg_combat_2", LaneLook::Normal};
};

TEST_F(LaneViewTest, TheBonusFloorComesInWholeAndUnlitAndLeavesTheMonsterAlone)
{
    // Lights a lane and dims two nodes first, so the switch has something to reset. The monster's
    // frame gets a new picture but must keep its 40.
    lanes.setMaskIsVisible(1, true);
    ui->node("ui_img_l").setOpacity(120);
    ui->node("ui_img_ctn_monster").setOpacity(40);

    lanes.setChannelMode(LaneLook::Bonus);
    EXPECT_EQ(ui->image("ui_bg_channel").picture().name, "ui_layout_gamescene/ui_bg_channel_b.png");
    EXPECT_EQ(ui->image("ui_img_ctn_monster").picture().name, "ui_layout_gamescene/ui_ctn_layer_arena_b.png");
    EXPECT_EQ(ui->node("ui_channel_1").opacity(), 0);
    EXPECT_EQ(ui->node("ui_img_l").opacity(), Opaque);
    EXPECT_EQ(ui->node("ui_img_ctn_monster").opacity(), 40);
    EXPECT_THAT(m_missing, testing::IsEmpty());
}

} // namespace
} // namespace qen
