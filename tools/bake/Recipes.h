// The recipes: each reads its part of the content folder and adds the jobs that bake it (see docs/content.md).
#pragma once

#include "tools/bake/Job.h"

namespace qen::bake {

/// pictures/: drawings, word art and digit atlases.
void planPictures(const fs::path& content, Jobs& jobs);

/// packaged/, copied as it is.
void planPackagedFiles(const fs::path& content, Jobs& jobs);

/// The fonts, copied from the system's packages.
void planFonts(Jobs& jobs);

/// tables/ and texts/: the configuration package and the packaged text table.
void planConfiguration(const fs::path& content, Jobs& jobs);

/// sounds/: effects and the music outside the battles (see docs/sound.md).
void planSounds(const fs::path& content, Jobs& jobs);

/// songs/: the battle songs and their note charts (see docs/sound.md).
void planSongs(const fs::path& content, Jobs& jobs);

/// One song of songs/ as its band plays it, as JSON: each player's notes in seconds, for measuring tools.
std::string describeSong(const fs::path& content, const std::string& name);

} // namespace qen::bake
