// A file system of its own, a few hundred KB large, to fill up: a tmpfs mounted on a fresh directory, for as long as
// the object lives. Mounting takes the right to mount; a test without it is skipped.
#pragma once

#include "tests/support/TemporaryDirectory.h"

#include <sys/mount.h>

#include <fstream>
#include <string>

namespace qen {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t kilobytes = DefaultKilobytes)
    {
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0700";
        m_mounted = mount("qen-test", m_mountPoint.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        if (m_mounted)
            umount2(m_mountPoint.path().c_str(), MNT_DETACH);
    }

    bool isMounted() const { return m_mounted; }
    /// Ends in '/'.
    const std::string& path() const { return m_mountPoint.path(); }

    /// Takes all the room that is left, but for `spare` bytes, with a file that freeRoom() removes.
    void fill(std::size_t spare = 0) const
    {
        std::ofstream filler(path() + FillerName, std::ios::binary);
        const std::string block(BlockSize, 'x');
        while (filler.write(block.data(), BlockSize))
            filler.flush();
        filler.close();
        if (spare > 0)
            std::filesystem::resize_file(path() + FillerName, std::filesystem::file_size(path() + FillerName) - spare);
    }
    void freeRoom() const { std::filesystem::remove(path() + FillerName); }

private:
    static constexpr std::size_t DefaultKilobytes = 512;
    static constexpr std::size_t BlockSize = 4096;
    static constexpr const char* FillerName = "filler";

    TemporaryDirectory m_mountPoint;
    bool m_mounted = false;
};

} // namespace qen
