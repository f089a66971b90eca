/*
 * Runs a child process in which eight threads touch the thread-local block of a library opened
 * with dlopen, then exits while they are still alive. In builds with the address sanitizer, the
 * test expects exit code 0 although the leak check runs at exit.
 */
#include <gmock/gmock.h>

#include <dlfcn.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace qen {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool LeaksAreChecked = true;
#else
constexpr bool LeaksAreChecked = false;
#endif

/// The threads' blocks land anywhere in a page, one just past the allocator's own header included.
[[noreturn]] void exitWithThreadsThatTouchedALateLibrary()
{
    void* library = dlopen(QEN_LATE_LIBRARY, RTLD_NOW);
    const auto touch = reinterpret_cast<void (*)()>(dlsym(library, "touchThreadLocalBlock"));
    std::vector<std::thread> threads;
    for (int thread = 0; thread < 8; ++thread)
        threads.emplace_back([touch] {
            touch();
            std::this_thread::sleep_for(std::chrono::hours(1));
        });
    // Gives the threads time to touch their blocks; their hour of sleep keeps those blocks alive
    // past the exit.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::exit(0);
}

TEST(LeakCheck, CopesWithTheThreadLocalBlocksOfALibraryLoadedLate)
{
    if (!LeaksAreChecked)
        GTEST_SKIP() << "no leak check in this build";
    EXPECT_EXIT(exitWithThreadsThatTouchedALateLibrary(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace qen
