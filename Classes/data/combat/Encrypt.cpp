/*
 * Masks a plain word once, at construction; a second encrypt() would drop the first mask and lose
 * the value.
 */
#include "data/combat/Encrypt.h"

#include <cstdlib>

namespace qen {

void MaskedWord::encrypt()
{
    constexpr std::uint32_t Salt = 0x51E4C0DA;
    const bool negated = (lrand48() & 1) != 0;
    const std::uint32_t drawn = static_cast<std::uint32_t>(lrand48()) + Salt;
    m_mask = negated ? 0 - drawn : drawn;
    m_stored ^= m_mask;
}

} // namespace qen
