#include "engine/io/Log.h"

#include "engine/io/Utf8.h"

#include <cstdio>
#include <mutex>

namespace qen::Log {
namespace {

std::mutex sinkLock;
Sink currentSink;

} // namespace

void setSink(Sink sink)
{
    const std::lock_guard lock(sinkLock);
    currentSink = std::move(sink);
}

void write(Level level, std::string_view text)
{
    // Much of what is logged came from outside: a URL, a name, a reply. None of it may start a line of its own.
    const std::string line = Utf8::escaped(text);
    const std::lock_guard lock(sinkLock);
    if (currentSink)
        currentSink(level, line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void missing(std::string_view kind, std::string_view name)
{
    write(Level::MissingAsset, fmt::format("missing {}: {}", kind, name));
}

} // namespace qen::Log
