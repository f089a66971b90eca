#include "server/people/Nicknames.h"

#include "engine/io/Utf8.h"
#include "server/frame/Area.h"

#include <algorithm>
#include <array>

namespace qen::server {
namespace {

constexpr int MaxCharacters = 6;

constexpr auto Openings = std::to_array<const char*>({"Ar", "Bel", "Cad", "Dor", "El", "Fin", "Har", "Jaz", "Kor",
                                                      "Lyr", "Mel", "Nov", "Ott", "Rev", "Son", "Tam", "Viv", "Zel"});
constexpr auto Endings =
    std::to_array<const char*>({"a", "o", "ia", "en", "ie", "is", "ix", "ko", "ina", "ley", "ion"});

/// The bytes of the UTF-8 character that `text` begins with; 0 when it is broken or not allowed. As on the creation
/// screen: ASCII from '0' to '{', and characters of two or three bytes that do not disrupt the text around them.
std::size_t allowedCharacter(std::string_view text)
{
    constexpr std::size_t LongestCharacter = 3;
    const auto character = Utf8::first(text);
    if (!character)
        return 0;
    if (character->length == 1)
        return character->code >= '0' && character->code <= '{' ? 1 : 0;
    return character->length <= LongestCharacter && !Utf8::isDisruptive(character->code) ? character->length : 0;
}

} // namespace

bool isValidNickname(std::string_view nickname)
{
    int characters = 0;
    for (; !nickname.empty(); ++characters) {
        const std::size_t length = allowedCharacter(nickname);
        if (length == 0)
            return false;
        nickname.remove_prefix(length);
    }
    return characters >= 1 && characters <= MaxCharacters;
}

std::vector<std::string> freeNicknames(Area& area, int count)
{
    std::vector<std::string> candidates;
    for (const char* opening : Openings) {
        for (const char* ending : Endings)
            candidates.push_back(std::string(opening) + ending);
    }
    area.random.shuffle(candidates);

    std::vector<std::string> names;
    for (const std::string& name : candidates) {
        if (std::ssize(names) < count && !area.isNicknameTaken(name))
            names.push_back(name);
    }
    return names;
}

} // namespace qen::server
