// A running screen under the scene manager, with the alerts and the connecting overlay registered as in the game.
#pragma once

#include "core/dialog/AlertDialogLayer.h"
#include "core/dialog/ConnectingLayer.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "tests/support/StageTest.h"

namespace qen {

/// Keeps what the pop-ups over it hand back.
template <typename Base>
struct Listening : Base {
    // Recording replaces the base class's own handling, since none of these three overrides calls
    // it.
    void onPopBack(const Value& result) override { results.push_back(result); }
    void onPause() override { heard.emplace_back("pause"); }
    void onResume() override { heard.emplace_back("resume"); }
    using Base::enterArg;

    std::vector<Value> results;
    // Pauses and resumes in the order they came, so a test can compare the whole sequence.
    std::vector<std::string> heard;
};

class ScreenTest : public StageTest {
protected:
    ScreenTest()
    {
        // The base constructor has already set simulated time and the log sink, so whatever this
        // load reports missing ends up in m_missing.
        InfoMap::getInstance().loadSet("InfoMapLocal.csv", true);
        scenes().registerScene("AlertDialogLayer", make<AlertDialogLayer>(), true);
        scenes().registerScene("SystemDialogLayer", make<SystemDialogLayer>(), true);
        scenes().registerScene("ConnectingLayer", make<ConnectingLayer>(), true);
        scenes().registerScene("LoginScene", make<GameLayer>(), false);
        scenes().registerScene("Screen", m_screen, false);
        scenes().replaceScene("Screen");
        // One frame is ticked before the test body begins.
        wait(Director::FrameInterval);
    }

    static bool isOpen(std::string_view name) { return scenes().getRegisterScene(name)->isOnStage(); }

    static Layout& layoutIn(std::string_view screen)
    {
        // The screen needs at least one child by now. A first child of another type throws
        // std::bad_cast, which fails the test.
        return dynamic_cast<Layout&>(*scenes().getRegisterScene(screen)->children().front());
    }

    static void press(std::string_view screen, std::string_view button)
    {
        // The frame comes first, so the tap point is worked out from the layout as it stands after
        // that tick.
        wait(Director::FrameInterval);
        tap(tapPointOf(layoutIn(screen).node(button)).value());
    }

    // Initialised before the constructor body, which registers it.
    std::shared_ptr<Listening<GameLayer>> m_screen = make<Listening<GameLayer>>();
};

} // namespace qen
