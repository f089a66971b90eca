// What the game holds from its start, before the player has done anything.
#include "core/GameManager.h"
#include "data/Deployment.h"
#include "tests/support/GameTest.h"

namespace qen::drive {
namespace {

using StartUpTest = GameTest<server::Profile::New>;

TEST_F(StartUpTest, ASignedSystemPartOfTheDefaultSessionStandsBeforeTheFirstRequest)
{
    const std::string first = game().sysPostData();
    EXPECT_THAT(first, testing::MatchesRegex("time=1420070400000&check=[0-9a-f]{15}&sid=.*"));
    EXPECT_TRUE(first.ends_with("&sid=" + Deployment::getInstance().defaultSessionId));

    const std::string fresh = game().getSysPostData();
    EXPECT_NE(fresh, first);
    EXPECT_EQ(game().sysPostData(), fresh);
}

} // namespace
} // namespace qen::drive
