/*
 * Reads text one character at a time from its raw bytes, and builds on that a form that fits on
 * one line. first() judges only the front of the text; escaped() calls it in a loop, cuts off what
 * was read and asks isDisruptive() whether the character may stand as it is.
 */
#include "engine/io/Utf8.h"

#include <fmt/format.h>

#include <array>
#include <bit>

namespace qen::Utf8 {
namespace {

constexpr char32_t LastCode = 0x10FFFF;
constexpr char32_t FirstSurrogate = 0xD800;
constexpr char32_t LastSurrogate = 0xDFFF;
/// The smallest code that needs so many bytes, by length.
constexpr std::array<char32_t, 5> SmallestOfLength = {0, 0, 0x80, 0x800, 0x10000};

} // namespace

std::optional<Character> first(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length: none for ASCII, two for 110xxxxx,
    // three for 1110xxxx. A single one marks a continuation byte, which cannot begin a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return Character{lead, 1};
    if (length == 1 || length > 4 || text.size() < length)
        return std::nullopt;

    // The mask keeps the payload of the lead byte. For E2 82 AC the length is 3 and the mask 0x0F,
    // so the code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U)
            return std::nullopt;
        code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    // The bytes C0 80 give code 0 at length 2, below 0x80, and are refused as overlong.
    if (code < SmallestOfLength[length] || code > LastCode || (code >= FirstSurrogate && code <= LastSurrogate))
        return std::nullopt;
    return Character{code, length};
}

bool isDisruptive(char32_t code)
{
    constexpr char32_t Delete = 0x7F;
    constexpr char32_t LastC1 = 0x9F;
    constexpr char32_t ArabicLetterMark = 0x61C;
    const auto within = [code](char32_t from, char32_t to) { return code >= from && code <= to; };
    return code < ' ' || within(Delete, LastC1) || code == ArabicLetterMark || within(0x200E, 0x200F) ||
           within(0x2028, 0x202E) || within(0x2066, 0x2069);
}

std::string escaped(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    while (!text.empty()) {
        const auto character = first(text);
        if (!character) {
            line += fmt::format("\\x{:02X}", static_cast<unsigned char>(text.front()));
            // Only one byte is dropped, so a valid character right after a broken one is still
            // read.
            text.remove_prefix(1);
            continue;
        }
        const char32_t code = character->code;
        if (code == '\\')
            line += "\\\\";
        else if (code == '\n')
            line += "\\n";
        else if (code == '\r')
            line += "\\r";
        else if (code == '\t')
            line += "\\t";
        else if (isDisruptive(code))
            line += code < 0x80 ? fmt::format("\\x{:02X}", static_cast<unsigned>(code))
                                : fmt::format("\\u{{{:04X}}}", static_cast<unsigned>(code));
        else
            line += text.substr(0, character->length);
        text.remove_prefix(character->length);
    }
    return line;
}

} // namespace qen::Utf8
