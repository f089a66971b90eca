// The step that plays a battle.
#include "tools/drive/LanePlayer.h"
#include "tools/drive/Steps.h"

namespace qen::drive::steps {

void play(Driver& driver, const Step& step)
{
    if (!driver.waitUntil([] { return runningBattle() != nullptr; }))
        throw Failure("no battle is on stage");
    LanePlayer(driver, step.number(0, 0) / 1000.0).play();
}

} // namespace qen::drive::steps
