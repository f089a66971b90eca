// Steps that touch and type.
#include "engine/ui/Keyboard.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

#include <map>

namespace qen::drive::steps {
namespace {

// Turns steps into taps, drags, touches of single fingers and typing. The fingers' last places are
// kept here between steps: down enters a finger, move changes its place, and up ends the touch at
// that place and forgets the finger. So move and up need an earlier down with the same number.
std::map<int, Vec2> fingersDown;

Vec2 pointAt(const Step& step, int first)
{
    return {step.number(first), step.number(first + 1)};
}

// Returns a reference so that move can write the new place through it. A finger that is not in the
// map throws, where indexing the map would quietly add it.
Vec2& placeOfFinger(const Step& step)
{
    const auto finger = fingersDown.find(step.integer(0));
    if (finger == fingersDown.end())
        throw Failure("that finger is not down");
    return finger->second;
}

} // namespace

void tap(Driver& driver, const Step& step)
{
    // One argument is a name, otherwise the first two are coordinates.
    if (step.count() == 1)
        driver.tap(step.word(0));
    else
        driver.tap(pointAt(step, 0));
}

void poke(Driver& driver, const Step& step)
{
    driver.until(step.word(0));
    // Taps the bare point, without asking here whether the node takes the tap.
    driver.tap(Stage::middleOf(*Stage::find(step.word(0)).front()));
}

void untouchable(Driver& driver, const Step& step)
{
    // The node has to be on stage first: a missing one must not pass as untouchable, and front
    // needs a match.
    driver.until(step.word(0));
    if (Stage::takesTap(Stage::find(step.word(0)).front()))
        throw Failure(fmt::format("{} takes a tap", step.word(0)));
}

void drag(Driver& driver, const Step& step)
{
    constexpr float UsualSeconds = 0.3F;
    driver.drag(pointAt(step, 0), pointAt(step, 2), step.number(4, UsualSeconds));
}

void down(Driver& driver, const Step& step)
{
    driver.touch(TouchPhase::Began, step.integer(0), fingersDown[step.integer(0)] = pointAt(step, 1));
}

void move(Driver& driver, const Step& step)
{
    driver.touch(TouchPhase::Moved, step.integer(0), placeOfFinger(step) = pointAt(step, 1));
}

void up(Driver& driver, const Step& step)
{
    // The place is a reference into the map, so the finger is erased only after the touch has been
    // sent.
    driver.touch(TouchPhase::Ended, step.integer(0), placeOfFinger(step));
    fingersDown.erase(step.integer(0));
}

void type(Driver& driver, const Step& step)
{
    Keyboard& keyboard = Keyboard::getInstance();
    if (!driver.waitUntil([&] { return keyboard.isOpen(); }))
        throw Failure("no text field is open");
    keyboard.insert(step.text(0));
    driver.frame();
}

void erase(Driver& driver, const Step& step)
{
    for (int left = step.integer(0); left > 0; --left)
        Keyboard::getInstance().deleteBackward();
    driver.frame();
}

} // namespace qen::drive::steps
