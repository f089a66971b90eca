// The hero's screens in states that the sandbox never sends, where a journey cannot set the scene.
#include "core/GameManager.h"
#include "tests/support/GameTest.h"

namespace qen::drive {
namespace {

TEST_F(VeteranTest, AChosenSkillThatTheBagLacksLeavesTheSkillSlotClosed)
{
    constexpr std::uint64_t Unheld = 987'654'321;
    player()["attribute"]["skill"] = Json::UInt64{Unheld};
    open("AttributeLayer", Value());
    EXPECT_FALSE(Stage::has("ui_img_skill_ctn"));

    player()["attribute"]["skill"] = 0;
    open("HomeLayer", Value());
    open("AttributeLayer", Value());
    EXPECT_TRUE(Stage::has("ui_img_skill_ctn"));
}

} // namespace
} // namespace qen::drive
