// Brings a build folder's assets/ and served/ up to date with a list of jobs. A ledger in the build folder remembers
// the hash of the inputs that each output was made from.
#pragma once

#include "tools/bake/Job.h"

namespace qen::bake {

struct Outcome {
    /// How many jobs had to be redone.
    int baked = 0;
    /// One line for each job that failed; those are tried again by the next bake.
    std::vector<std::string> errors;
};

/// Runs the jobs that are out of date, in parallel, writes the picture index and removes every file that no job
/// makes. All jobs are out of date when `recipeVersion` changes. Throws when two jobs name the same output.
Outcome runJobs(const Jobs& jobs, const fs::path& buildFolder, std::string_view recipeVersion);

} // namespace qen::bake
