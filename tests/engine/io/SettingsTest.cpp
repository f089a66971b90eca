/*
 * Checks that settings survive a damaged file and a process killed while it writes them. The
 * second test forks a writer again and again, kills it at varying moments, and compares the stored
 * count with the last one the writer confirmed.
 */
#include "engine/io/Settings.h"

#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace qen {
namespace {

TEST(Settings, KeepsValuesAndRecoversFromADamagedFile)
{
    const TemporaryDirectory directory;
    Files::setWritableDir(directory.path());
    // The closing brace is missing, so the whole file is unreadable and the default of 2 is
    // returned.
    Files::write(directory.path() + "settings.json", "{\"speed\": 4");
    EXPECT_EQ(Settings::getInt("speed", 2), 2);

    Settings::setInt("speed", 1);
    Settings::setString("nickname", "Zoë 琴");
    EXPECT_EQ(Settings::getInt("speed", 2), 1);
    EXPECT_EQ(Settings::getString("nickname"), "Zoë 琴");
}

/// Counts up in the settings for ever, and notes each number once it has been stored.
[[noreturn]] void keepWriting(std::atomic<int>& confirmed)
{
    for (int count = confirmed + 1;; ++count) {
        Settings::setInt("count", count);
        // Set only after setInt has returned. A kill between the two lines leaves the file one
        // ahead, which is why the test asks for at least this number.
        confirmed = count;
    }
}

TEST(Settings, AKillInTheMiddleOfAWriteLosesNothingThatWasStored)
{
    const TemporaryDirectory directory;
    Files::setWritableDir(directory.path());
    Settings::setString("nickname", "Aria");
    // The memory must be shared: with an ordinary variable the child would count in its own copy
    // and the parent would wait for ever. An anonymous mapping starts zeroed, so the count begins
    // at 0.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& confirmed = *static_cast<std::atomic<int>*>(shared);

    for (int round = 0; round < 40; ++round) {
        const int before = confirmed;
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            keepWriting(confirmed);
        // Waits until this round's writer has stored at least one number.
        while (confirmed == before)
            usleep(100);
        // The pause grows from 0 to 390 microseconds, so the kills land at different points of a
        // write.
        usleep(round * 10);
        kill(writer, SIGKILL);
        // The writer has to be gone before its file is read.
        waitpid(writer, nullptr, 0);
        ASSERT_GE(Settings::getInt("count", 0), confirmed);
        ASSERT_EQ(Settings::getString("nickname"), "Aria");
    }
}

} // namespace
} // namespace qen
