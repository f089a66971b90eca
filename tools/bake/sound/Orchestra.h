// Plays an arrangement on FluidSynth's General MIDI instruments.
#pragma once

#include "tools/bake/sound/Arrangement.h"
#include "tools/bake/sound/Audio.h"

namespace qen::bake {

/// The piece and the few seconds in which it dies away, with each player as loud against the others as its level says.
Audio perform(const Arrangement& piece);

} // namespace qen::bake
