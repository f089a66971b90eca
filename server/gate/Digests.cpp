/*
 * Hashes in one call into a stack buffer sized for the hexadecimal text and its terminating null.
 */
#include "server/gate/Digests.h"

#include <sha2.h>

#include <array>
#include <cstdint>

namespace qen::server {

std::string digestOf(std::string_view bytes)
{
    std::array<char, SHA256_DIGEST_STRING_LENGTH> text{};
    return SHA256Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
}

} // namespace qen::server
