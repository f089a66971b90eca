// Digests of secrets, as lower-case hexadecimal texts.
#pragma once

#include <string>
#include <string_view>

namespace qen::server {

/// SHA-256: what is stored or compared in place of a secret.
std::string digestOf(std::string_view bytes);

} // namespace qen::server
