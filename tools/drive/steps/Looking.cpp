// Steps that look at the screen and the log.
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::drive::steps {

// Waits for things to appear or vanish, checks their texts and the log, and prints the stage or
// takes a screenshot. A check that does not hold throws Failure and so ends the step, except in
// shows, which hands the answer back to its caller.
void until(Driver& driver, const Step& step)
{
    constexpr float UsualSeconds = 30;
    driver.until(step.word(0), step.number(1, UsualSeconds));
}

void absent(Driver& driver, const Step& step)
{
    if (!driver.waitUntil([&] { return !Stage::has(step.word(0)); }, step.number(1, Driver::Patience)))
        throw Failure(fmt::format("{} is still on stage", step.word(0)));
}

void expect(Driver& driver, const Step& step)
{
    const std::string& name = step.word(0);
    // The wanted text may stand anywhere in what a node shows, and one match among several nodes
    // of that name is enough.
    const auto saysIt = [text = step.text(1)](const NodePtr& node) {
        return Stage::textOf(node).find(text) != std::string::npos;
    };
    if (driver.waitUntil([&] { return std::ranges::any_of(Stage::find(name), saysIt); }))
        return;
    // The message below reads the first match, so a name that is not on stage has to fail here,
    // with no further waiting.
    driver.until(name, 0);
    throw Failure(fmt::format("{} reads \"{}\"", name, Stage::textOf(Stage::find(name).front())));
}

void logged(Driver& driver, const Step& step)
{
    if (!driver.waitUntil([&] { return driver.log().findNext(step.text(0)); }))
        throw Failure("the game has logged no such line");
}

void counted(Driver& driver, const Step& step)
{
    // Looks once, without waiting, and the count must be exact: both more and fewer lines fail.
    if (const int count = driver.log().count(step.text(1)); count != step.integer(0))
        throw Failure(fmt::format("the game has logged {} such lines", count));
}

bool shows(Driver& driver, const Step& step)
{
    // Without a second argument the time to wait is 0, so the answer is about the present moment.
    return driver.waitUntil([&] { return Stage::has(step.word(0)); }, step.number(1, 0));
}

void tree(Driver&, const Step&)
{
    fmt::print("{}", Stage::describe());
}

void shot(Driver&, const Step& step)
{
    const Image frame = Director::getInstance().screenshot();
    if (step.count() > 0 && !frame.savePng(step.text(0)))
        throw Failure(fmt::format("cannot write {}", step.text(0)));
}

} // namespace qen::drive::steps
