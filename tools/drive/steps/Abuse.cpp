// Steps that treat the game badly.
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

namespace qen::drive::steps {

// Plays a number of random moves, then has the monkey find its way home and prints what it missed;
// a second step arms the driver's proxy with two words.
void monkey(Driver& driver, const Step& step)
{
    Monkey monkey(driver);
    monkey.play(step.integer(0));
    monkey.findWayHome();
    fmt::print("The monkey has missed: {}\n", fmt::join(monkey.screensMissed(), " "));
}

void fault(Driver& driver, const Step& step)
{
    driver.proxy().arm({step.word(0), step.word(1)});
}

} // namespace qen::drive::steps
