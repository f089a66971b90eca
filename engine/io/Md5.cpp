/*
 * Computes MD5 digests as text with the C functions of md5.h, in one call or through a context
 * that is fed in pieces.
 */
#include "engine/io/Md5.h"

#include <array>
#include <cstdint>

namespace qen {

std::string md5Of(std::string_view bytes)
{
    // The length includes the closing null.
    std::array<char, MD5_DIGEST_STRING_LENGTH> text{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
}

void Md5::add(std::string_view bytes)
{
    MD5Update(&m_context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string Md5::digest()
{
    std::array<char, MD5_DIGEST_STRING_LENGTH> text{};
    return MD5End(&m_context, text.data());
}

} // namespace qen
