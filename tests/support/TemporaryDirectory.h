// A fresh directory that is removed with everything in it when the object goes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qen {

class TemporaryDirectory {
public:
    TemporaryDirectory() : m_path((std::filesystem::temp_directory_path() / "qen-test-XXXXXX").string())
    {
        m_path = mkdtemp(m_path.data()) + std::string("/");
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() { std::filesystem::remove_all(m_path); }

    /// Ends in '/'.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace qen
