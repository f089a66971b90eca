// What must hold once a call has gone wrong, whichever service it was and whatever screen had asked.
#pragma once

#include "tools/drive/Driver.h"

namespace qen::drive {

/// Takes over at the moment when the spoilt reply has arrived and the game has not seen it yet. Fails unless the
/// player is told or left in peace, loses nothing, pays nothing twice and can play on.
void checkAftermath(Driver& driver, const Fault& fault);

} // namespace qen::drive
