// What must hold once a call has gone wrong, whichever service it was and whatever screen had asked.
#pragma once

#include "tools/drive/Driver.h"

#include <string>

namespace qen::drive {

/// Takes over at the moment when the spoilt reply has arrived and the game has not seen it yet. Fails unless the
/// player is told or left in peace, loses nothing, pays nothing twice and can play on: from the home screen, or from
/// the login screen, whose Play must lead there.
///
/// The dialog that the fault opens is first tapped outside, which must leave it open, and then answered with `press`
/// ("retry", "ok" or "cancel"), or with the first of its buttons when that is empty. Prints the buttons it offered.
void checkAftermath(Driver& driver, const Fault& fault, const std::string& press = {});

} // namespace qen::drive
