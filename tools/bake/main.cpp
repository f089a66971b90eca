// qen-bake: turns the text sources in content/ into the files that the game loads and the sandbox serves.

#include "engine/io/Md5.h"
#include "tools/bake/Oven.h"
#include "tools/bake/Recipes.h"
#include "tools/bake/Sources.h"

using namespace qen::bake;

namespace {

Jobs planEverything(const fs::path& content)
{
    // Planning only reads sources and fills the list. A fault thrown here reaches the handler of
    // main() before the build folder is touched.
    Jobs jobs;
    planPictures(content, jobs);
    planPackagedFiles(content, jobs);
    planFonts(jobs);
    planConfiguration(content, jobs);
    planSounds(content, jobs);
    planSongs(content, jobs);
    return jobs;
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc == 4 && std::string_view(argv[1]) == "--notes") {
        fmt::print("{}\n", describeSong(argv[2], argv[3]));
        return 0;
    }
    if (argc != 3) {
        fmt::print(stderr,
                   "usage: qen-bake CONTENT_FOLDER BUILD_FOLDER\n       qen-bake --notes CONTENT_FOLDER SONG\n");
        return 2;
    }
    const Jobs jobs = planEverything(argv[1]);
    // The program's own bytes serve as the recipe version, so a rebuilt tool that differs bakes
    // everything again.
    const Outcome outcome = runJobs(jobs, argv[2], qen::md5Of(readSource("/proc/self/exe")));
    for (const std::string& error : outcome.errors)
        fmt::print(stderr, "{}\n", error);
    // Failed jobs are taken off: 10 redone with 2 errors prints 8.
    if (outcome.baked > 0)
        fmt::print("Baked {} of {}\n", outcome.baked - std::ssize(outcome.errors), jobs.size());
    // The exit code is 1 if any job failed, although the others' outputs are written; 2 is kept
    // for wrong usage.
    return outcome.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
