/*
 * Checks on a real file system that the game's data is readable by its owner alone and that a
 * failed write leaves the old content standing. One test loosens modes by hand and looks at them
 * after setWritableDir and write. The other fills a small disk, which needs the right to mount
 * one, and follows the reported failure from full to free again.
 */
#include "engine/io/Files.h"

#include "tests/support/SmallDisk.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

namespace qen {
namespace {

namespace fs = std::filesystem;

// The status starts zeroed, so a path that cannot be read gives mode 0 and fails the comparisons.
unsigned modeOf(const std::string& path)
{
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 0777U;
}

/// As the game is often started: with a mask that lets everybody read what it makes.
class OpenMask {
public:
    // umask returns the mask it replaces. It holds for the whole process, so the destructor has to
    // put it back for later tests.
    OpenMask() : m_before(umask(022)) {}
    ~OpenMask() { umask(m_before); }

private:
    mode_t m_before;
};

TEST(Files, WhatTheGameKeepsIsThePlayersAlone)
{
    const OpenMask mask;
    const TemporaryDirectory directory;
    const std::string data = directory.path() + "data/";
    // What an earlier version left: a readable folder, file and draft.
    fs::create_directories(data + "songs");
    for (const char* folder : {"", "songs"})
        fs::permissions(data + folder, fs::perms(0755));
    std::ofstream(data + "settings.json") << "{}";
    std::ofstream(data + "songs/1.ogg") << "song";
    std::ofstream(data + "device-id.new") << "02:";
    fs::permissions(data + "device-id.new", fs::perms(0644));

    // Must tighten what is already in the folder, subfolders included, and not just what is
    // written later.
    Files::setWritableDir(data);
    EXPECT_EQ(modeOf(data), 0700U);
    EXPECT_EQ(modeOf(data + "songs"), 0700U);
    EXPECT_EQ(modeOf(data + "settings.json"), 0600U);
    EXPECT_EQ(modeOf(data + "songs/1.ogg"), 0600U);

    // Loosened again because setWritableDir has just been over the folder. The write goes through
    // this existing draft, and its 0644 must not end up on the finished file.
    fs::permissions(data + "device-id.new", fs::perms(0644));
    ASSERT_TRUE(Files::write(data + "device-id", "02:00:00:00:00:01"));
    ASSERT_TRUE(Files::write(data + "settings.json", R"({"speed": 3})"));
    EXPECT_EQ(modeOf(data + "device-id"), 0600U);
    EXPECT_EQ(modeOf(data + "settings.json"), 0600U);
    // The draft has become the file itself, so none may remain.
    EXPECT_FALSE(fs::exists(data + "device-id.new"));

    // Neither a nor a/b exists yet, so parents have to be created too.
    ASSERT_TRUE(Files::makePrivateDirectory(directory.path() + "a/b"));
    EXPECT_EQ(modeOf(directory.path() + "a/b"), 0700U);
}

TEST(Files, AFullDiskLosesNothingAndSaysSo)
{
    const SmallDisk disk;
    // Mounting depends on the rights of the user, so its absence skips the test rather than
    // failing it.
    if (!disk.isMounted())
        GTEST_SKIP() << "no right to mount a small file system here";
    const std::string file = disk.path() + "settings.json";
    ASSERT_TRUE(Files::write(file, R"({"speed": 3})"));

    disk.fill(1024);
    // Makes sure that the next write of 64 KiB really cannot fit.
    EXPECT_LT(Files::freeBytes(disk.path()), 64U * 1024);
    EXPECT_FALSE(Files::write(file, std::string(64 * 1024, ' ')));
    EXPECT_EQ(Files::lastWriteFailure(), Files::WriteFailure::DiskFull);
    // The old text survives because the new one goes to a draft first; the half-written draft is
    // then removed.
    EXPECT_EQ(Files::read(file), R"({"speed": 3})");
    EXPECT_FALSE(fs::exists(file + ".new"));

    // A write that fails for another reason is not the disk's fault.
    EXPECT_FALSE(Files::write(disk.path() + "missing/file", "x"));
    EXPECT_EQ(Files::lastWriteFailure(), Files::WriteFailure::Other);

    disk.freeRoom();
    EXPECT_TRUE(Files::write(file, std::string(64 * 1024, ' ')));
    // A write that succeeds clears the failure noted before it.
    EXPECT_EQ(Files::lastWriteFailure(), Files::WriteFailure::None);
    EXPECT_EQ(Files::read(file)->size(), 64U * 1024);
}

} // namespace
} // namespace qen
