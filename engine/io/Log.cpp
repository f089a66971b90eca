#include "engine/io/Log.h"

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

void write(Level level, std::string_view line)
{
    const std::lock_guard lock(sinkLock);
    if (currentSink)
        currentSink(level, line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void missing(std::string_view kind, std::string_view name)
{
    write(Level::MissingAsset, fmt::format("missing {}: {}", kind, name));
}

} // namespace qen::Log
