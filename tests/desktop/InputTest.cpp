#include "desktop/sdl/Input.h"

#include "core/platform/KeyLanes.h"
#include "core/screen/SceneManager.h"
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

    Window window{Size{500, 480}};
    Input input{window};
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

} // namespace
} // namespace qen
