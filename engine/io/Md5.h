// The MD5 digest, for check values and versions. It keeps no secret safe.
#pragma once

#include <string>
#include <string_view>

namespace qen {

/// 32 lower-case hexadecimal digits.
std::string md5Of(std::string_view bytes);

} // namespace qen
