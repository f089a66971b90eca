// UTF-8 that came from outside: strict reading, the characters that change how a text reads, and a safe way to write
// such a text into a line of its own.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qen::Utf8 {

struct Character {
    char32_t code = 0;
    std::size_t length = 0;
};

/// The character that a text begins with; nothing for an empty text and for bytes that are no UTF-8: a stray or
/// missing continuation, an overlong form, a surrogate, or a code beyond U+10FFFF.
std::optional<Character> first(std::string_view text);

/// Controls (C0, DEL and C1), the line and paragraph separators, and the marks, embeddings, overrides and isolates
/// that change the direction of what follows.
bool isDisruptive(char32_t code);

/// The text on one line and as it reads: a backslash doubled, a disruptive character as \n, \r, \t, \xNN (ASCII) or
/// \u{NNNN}, and each byte that is no UTF-8 as \xNN.
std::string escaped(std::string_view text);

} // namespace qen::Utf8
