// A tiny synthesiser for what no instrument plays: sweeps, thuds, growls and rushes of noise (see docs/sound.md).
#pragma once

#include "engine/io/Json.h"
#include "tools/bake/sound/Audio.h"

namespace qen::bake {

Audio synthesise(JsonView tone);

} // namespace qen::bake
