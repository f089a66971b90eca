// Steps that change what is around the game: the time, the server and the host.
#include "app/HostMessages.h"
#include "core/GameManager.h"
#include "engine/io/Clock.h"
#include "engine/net/Transfers.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Steps.h"

#include <cmath>

namespace qen::drive::steps {

void wait(Driver& driver, const Step& step)
{
    driver.wait(step.number(0));
}

void clock(Driver& driver, const Step& step)
{
    // The step's number is in hours, may be fractional and is added to the current wall time: 1.5
    // moves it forward 5,400,000 ms, -1 moves it back an hour.
    constexpr double MsPerHour = 3'600'000;
    Transfers::waitUntilIdle();
    Clock::setWallMs(Clock::wallMs() + std::llround(step.number(0) * MsPerHour));
    driver.frame();
}

void server(Driver& driver, const Step& step)
{
    server::Sandbox* sandbox = driver.game().sandbox();
    if (!sandbox)
        throw Failure("only the built-in sandbox can be switched");

    // Lifts a stall left by an earlier step before waiting, since a held song could keep the
    // transfers from going idle. For "up" on a running sandbox, this is all that changes there.
    sandbox->resumeSongs();
    Transfers::waitUntilIdle();
    if (step.word(0) == "down")
        sandbox->stop();
    else if (step.word(0) == "stall")
        sandbox->stallSongsAfter(step.integer(1));
    else if (step.word(0) != "up")
        throw Failure("the server goes down, stalls or comes up");
    else if (!sandbox->isRunning() && !sandbox->start())
        throw Failure("the sandbox did not start");
    // Both "down" and "stall" count as away; a step that throws leaves the flag as it was.
    driver.setServerAway(step.word(0) != "up");
}

void expire(Driver&, const Step&)
{
    game().setSid("expired");
}

void host(Driver& driver, const Step& step)
{
    // The text is optional and defaults to empty.
    HostMessages::post(static_cast<HostMessage>(step.integer(0)), step.count() > 1 ? step.text(1) : "");
    driver.frame();
}

void background(Driver& driver, const Step&)
{
    // Runs no frame itself, unlike clock and host.
    driver.game().setInForeground(false);
}

void foreground(Driver& driver, const Step&)
{
    driver.game().setInForeground(true);
}

} // namespace qen::drive::steps
