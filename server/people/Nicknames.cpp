#include "server/people/Nicknames.h"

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

/// The bytes of the UTF-8 character that `text` begins with; 0 when it is broken or not allowed.
std::size_t allowedCharacter(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return lead >= '0' && lead <= '{' ? 1 : 0;
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : 0;
    if (length == 0 || text.size() < length)
        return 0;
    const auto continues = [](unsigned char byte) { return (byte & 0xC0U) == 0x80; };
    return std::ranges::all_of(text.substr(1, length - 1), continues) ? length : 0;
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
