// Digests, as lower-case hexadecimal texts.
#pragma once

#include <string>
#include <string_view>

namespace qen::server {

/// For versions and the check value, where the protocol asks for it.
std::string md5Of(std::string_view bytes);
/// SHA-256: what is stored or compared in place of a secret.
std::string digestOf(std::string_view bytes);

} // namespace qen::server
