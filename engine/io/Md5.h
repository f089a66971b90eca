// The MD5 digest, for check values and versions. It keeps no secret safe.
#pragma once

#include <md5.h>

#include <string>
#include <string_view>

namespace qen {

/// 32 lower-case hexadecimal digits.
std::string md5Of(std::string_view bytes);

/// The same digest of bytes that come piece by piece.
class Md5 {
public:
    Md5() { MD5Init(&m_context); }
    void add(std::string_view bytes);
    /// Of everything added; once only.
    std::string digest();

private:
    MD5_CTX m_context{};
};

} // namespace qen
