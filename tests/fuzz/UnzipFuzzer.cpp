// Downloaded packages: whatever their entries are called, nothing appears beside the folder they are unpacked into.
#include "core/download/Unzip.h"
#include "tests/fuzz/Fuzzer.h"

#include <filesystem>

namespace qen {

void fuzz(std::string_view input)
{
    namespace fs = std::filesystem;
    const std::string inside = Files::writablePath("inside/");
    fs::create_directories(inside);
    unzip(asFile(input), inside);
    fs::remove_all(inside);
    promise(std::distance(fs::directory_iterator(Files::writableDir()), {}) == 1);
}

} // namespace qen
