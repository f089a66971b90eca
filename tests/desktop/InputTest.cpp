#include "desktop/sdl/Input.h"

#include "core/platform/KeyLanes.h"
#include "core/screen/SceneManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

#include <gmock/gmock.h>

#include <cstdlib>

/// Closing the window unloads the software GL driver, and with it the only pointer to a block that the driver keeps
/// for good. Our own leaks here would show in the other programs, which draw without SDL.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "detect_leaks=0";
}

namespace qen {
namespace {

struct Lanes : GameLayer, KeyLanes {
    void init() override
    {
        setTouchMode(TouchMode::AllAtOnce);
        setTouchEnabled(true);
    }
    Vec2 keyPoint(int lane) const override { return {100 * (lane + 1), 90}; }
    void onTouchesBegan(std::span<const Touch> touches) override { note("down", touches[0]); }
    void onTouchesEnded(std::span<const Touch> touches) override { note("up", touches[0]); }
    void onTouchesCancelled(std::span<const Touch> touches) override { note("cancelled", touches[0]); }
    void note(const char* what, const Touch& touch)
    {
        heard.push_back(fmt::format("{} {:.0f} {:.0f}", what, touch.position.x, touch.position.y));
    }

    std::vector<std::string> heard;
};

class InputTest : public testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    InputTest()
    {
        // Twice as many pixels as the mouse has units, and bars at the sides.
        Director::getInstance().setFrameSize({1000, 960});
        scenes().registerScene("Lanes", lanes, false);
        scenes().replaceScene("Lanes");
        Director::getInstance().tick(0);
    }

    void key(Uint8 state, SDL_Scancode code, bool repeat = false)
    {
        const Uint32 type = state == SDL_PRESSED ? SDL_KEYDOWN : SDL_KEYUP;
        input.handle({.key = {.type = type, .state = state, .repeat = repeat, .keysym = {.scancode = code}}});
    }

    void mouse(Uint8 state, int x, int y)
    {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        input.handle({.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}});
    }

    void windowEvent(SDL_WindowEventID id)
    {
        input.handle({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
    }

    Window window{Size{500, 480}};
    Uint32 deviceButtons = 0;
    Input input{window, [this] { return deviceButtons; }};
    std::shared_ptr<Lanes> lanes = make<Lanes>();
};

TEST_F(InputTest, KeysAndMouseAreFingersOfTheirOwn)
{
    key(SDL_PRESSED, SDL_SCANCODE_D);
    key(SDL_PRESSED, SDL_SCANCODE_K);
    key(SDL_PRESSED, SDL_SCANCODE_K, true);
    key(SDL_PRESSED, SDL_SCANCODE_A);
    input.handle(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100, .y = 30}});
    key(SDL_RELEASED, SDL_SCANCODE_D);
    EXPECT_THAT(lanes->heard, testing::ElementsAre("down 100 90", "down 400 90", "down 20 900", "up 100 90"));
}

TEST_F(InputTest, UnderAPopUpAHeldKeyLiftsAndNoOtherComesDown)
{
    key(SDL_PRESSED, SDL_SCANCODE_F);
    scenes().registerScene("Notice", make<GameLayer>(), true);
    scenes().pushScene("Notice");
    key(SDL_PRESSED, SDL_SCANCODE_J);
    key(SDL_RELEASED, SDL_SCANCODE_F);
    EXPECT_THAT(lanes->heard, testing::ElementsAre("down 200 90", "up 200 90"));
}

// The left button goes down on a lane and the window is put away, which cancels the touch. Whether the button comes up
// before the window is back, where SDL does not hear it, or after, the next click is a whole tap.
TEST_F(InputTest, AfterTheWindowWasAwayTheNextClickIsATap)
{
    // The touch dispatcher outlives the tests, and others leave the mouse down.
    TouchDispatcher::getInstance().cancelAll();
    for (const bool upWhileAway : {true, false}) {
        SCOPED_TRACE(upWhileAway ? "released while away" : "held until back");
        lanes->heard.clear();
        deviceButtons = SDL_BUTTON_LMASK;
        mouse(SDL_PRESSED, 100, 30);
        windowEvent(SDL_WINDOWEVENT_HIDDEN);
        Director::getInstance().stopFrames();
        if (upWhileAway)
            deviceButtons = 0;
        Director::getInstance().startFrames();
        windowEvent(SDL_WINDOWEVENT_SHOWN);
        if (!upWhileAway) {
            deviceButtons = 0;
            mouse(SDL_RELEASED, 100, 30);
        }
        // SDL drops the press of a button that it believes is down already.
        if (!upWhileAway)
            mouse(SDL_PRESSED, 250, 240);
        mouse(SDL_RELEASED, 250, 240);
        EXPECT_THAT(lanes->heard,
                    testing::ElementsAre("down 20 900", "cancelled 20 900", "down 320 480", "up 320 480"));
    }
}

} // namespace
} // namespace qen
