#include "server/frame/Random.h"

namespace qen::server {

// SplitMix64: its whole state is one counter, which is what makes it easy to save.
std::uint64_t Random::next()
{
    std::uint64_t bits = m_position += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

} // namespace qen::server
