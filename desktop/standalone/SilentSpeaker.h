// Stands in for an audio device: takes the battle music at the rate it would be heard and throws it away, so that the
// battle's clock runs.
#pragma once

#include <cstdint>

namespace qen {

class SilentSpeaker {
public:
    SilentSpeaker();

    /// Takes what has fallen due since the last call.
    void pull();

private:
    std::int64_t m_framesTaken;
};

} // namespace qen
