/*
 * Turns elapsed monotonic time into stereo samples at 44100 frames a second and drains that many
 * from MusicStream.
 */
#include "desktop/standalone/SilentSpeaker.h"

#include "core/audio/MusicStream.h"
#include "engine/io/Clock.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qen {
namespace {

constexpr int Channels = 2;

std::int64_t framesDue()
{
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 44100>>;
    return std::chrono::duration_cast<Frames>(Clock::monotonic()).count();
}

} // namespace

SilentSpeaker::SilentSpeaker() : m_framesTaken(framesDue()) {}

void SilentSpeaker::pull()
{
    const std::int64_t due = framesDue();
    std::array<std::int16_t, 512> waste;
    // After 735 frames, 1470 samples are owed, taken as 512, 512 and 446. The mark moves on at
    // once, so what the stream cannot deliver is dropped, not owed later.
    for (std::int64_t owed = (due - std::exchange(m_framesTaken, due)) * Channels; owed > 0;) {
        const auto room = std::span(waste).first(std::min(owed, std::ssize(waste)));
        const int taken = MusicStream::getInstance().getDecodeData(room);
        if (taken <= 0)
            return;
        owed -= taken;
    }
}

} // namespace qen
