// Sound as the bytes of a file. The same sound always gives the same bytes.
#pragma once

#include "tools/bake/sound/Audio.h"

#include <string>

namespace qen::bake {

std::string encodeOgg(const Audio& audio);
std::string encodeMp3(const Audio& audio);

} // namespace qen::bake
