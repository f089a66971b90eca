// Writes a song's note chart from its score, so that every note falls on something the player hears.
#pragma once

#include "engine/io/Json.h"
#include "tools/bake/sound/Arrangement.h"

#include <string>

namespace qen::bake {

/// Seconds from a round mark to the next note: the longest pair of turns, and time to see the note coming.
constexpr double TurnRest = 9;

/// The bytes of a ".notes" file. `style` is one of the song's "charts" (see docs/sound.md).
std::string makeChart(const Arrangement& piece, JsonView style);

} // namespace qen::bake
