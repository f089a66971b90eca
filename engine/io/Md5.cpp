#include "engine/io/Md5.h"

#include <md5.h>

#include <array>
#include <cstdint>

namespace qen {

std::string md5Of(std::string_view bytes)
{
    std::array<char, MD5_DIGEST_STRING_LENGTH> text{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data());
}

} // namespace qen
