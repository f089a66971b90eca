// The tutorial battle in the whole game, from a device that has never played.
#include "battle/story/GameGuideScene.h"
#include "core/screen/SceneManager.h"
#include "engine/io/Files.h"
#include "tests/support/GameTest.h"

namespace qen::drive {
namespace {

using TutorialTest = GameTest<server::Profile::New>;

TEST_F(TutorialTest, PlaysItsPackagedSongFromACopyInTheWritableDirectory)
{
    const std::string copy = Files::writablePath("xs_1_naturaldecadence.ogg");
    run({R"(until "The show must go on!")", "tap 320 100", "tap btn_enter", "until RegisterScene"});
    ASSERT_FALSE(Files::exists(copy));
    // The opening story, which comes first, registers it.
    scenes().registerScene("GameGuideScene", make<GameGuideScene>(), false);
    scenes().replaceScene("GameGuideScene");
    run({"until GameGuideScene", "wait 1"});
    ASSERT_TRUE(Files::exists(copy));
    EXPECT_EQ(Files::read(copy), Files::read(Files::resourcePath("xs_1_naturaldecadence.ogg")));
}

} // namespace
} // namespace qen::drive
