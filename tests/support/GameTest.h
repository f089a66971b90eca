// The whole game under the driver, on the home screen of a new hero or a veteran, for what a journey cannot set up.
#pragma once

#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LanePlayer.h"
#include "tools/drive/Stage.h"

#include <gmock/gmock.h>

namespace qen::drive {

template <server::Profile Profile>
struct GameTest : testing::Test {
    void run(std::initializer_list<const char*> lines)
    {
        for (const char* line : lines)
            m_driver.run(line);
    }

    /// With the level-up screen, if it comes.
    void leaveResults()
    {
        run({"until ui_img_next", "tap 2 954", "tap ui_btn_ok", "wait 4", "tap 2 954", "until MainScene"});
    }

    TemporaryDirectory m_directory;
    Driver m_driver{{.dataDir = m_directory.path(), .profile = Profile}};
};

struct NewHeroTest : GameTest<server::Profile::New> {
    NewHeroTest()
    {
        run({R"(until "The show must go on!")", "tap 2 954", "tap btn_enter"});
        createHero();
    }

    /// From the creation screen to the home screen.
    void createHero()
    {
        run({"tap ui_text_input_name", "type Nova77", "tap RegisterScene/ui_btn_ok", "until StoryScene"});
        // Far beyond the tutorial's last steps.
        guide().setStepId(99'999'999, false);
        guide().setStepIdEx(99'999, false);
        scenes().replaceScene("MainScene");
        run({"login"});
    }

    void winTopStage()
    {
        run({"tap PointLayer/Panel_point", "tap ui_btn_fight", "tap ui_btn_skip", "until GameScene"});
        while (runningBattle())
            run({Stage::has("DialogLayer") ? "tap 320 500" : "play", "wait 0.1"});
        leaveResults();
    }
};

struct VeteranTest : GameTest<server::Profile::Veteran> {
    VeteranTest() { run({"login"}); }

    void open(const char* layer, const Value& argument)
    {
        hub().replaceLayer(layer, argument);
        m_driver.wait(1);
    }
};

} // namespace qen::drive
