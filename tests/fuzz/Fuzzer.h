// What the fuzzers share. Each of them defines fuzz(), which gets one input and must survive it.
#pragma once

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "tests/support/TemporaryDirectory.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace qen {

void fuzz(std::string_view input);

/// Ends the run, and keeps the input, when a reader breaks its promise.
inline void promise(bool kept)
{
    if (!kept)
        std::abort();
}

/// Puts the input into the writable directory, for a reader that takes a file. Answers with its path.
inline std::string asFile(std::string_view input, std::string_view name = "input")
{
    promise(Files::write(Files::writablePath(name), input));
    return Files::writablePath(name);
}

} // namespace qen

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static const qen::TemporaryDirectory directory;
    qen::Files::setWritableDir(directory.path());
    qen::Log::setSink([](qen::Log::Level, std::string_view) {});
    qen::fuzz({reinterpret_cast<const char*>(bytes), size});
    return 0;
}
