// What a table cell can hold: numbers, and lists written as "{a:b|c:d}".
#pragma once

#include "data/ItemType.h"

#include <string>
#include <string_view>
#include <vector>

namespace qen {

/// One entry of a buff or of a suit's effects.
struct Effect {
    int type = 0; ///< An EffectDesc type.
    int middle = 0;
    int value = 0;

    bool operator==(const Effect&) const = default;
};

/// The sign and digits that the text starts with, else 0. A number out of range is clamped.
int toInt(std::string_view text);
float toFloat(std::string_view text);

/// A copy without the first '{' and the first '}'.
std::string stripBraces(std::string_view text);
/// Views of the pieces between separators. Empty pieces are kept, except a last one.
std::vector<std::string_view> splitByChar(std::string_view text, char separator);

/// "{1|2|3}"
std::vector<int> parseIntList(std::string_view cell);
/// "{one|two}"
std::vector<std::string> parseTextList(std::string_view cell);
/// "{type:code:amount|type:code|type:amount}", the last form for amount-only types; "0" for none.
std::vector<SubItem> parseItems(std::string_view cell);
/// "{code:amount|code:amount}" as items of the placeholder type; "0" for none.
std::vector<SubItem> parseVipItems(std::string_view cell);
/// "{type:middle:value}"
Effect parseEffect(std::string_view cell);
/// "{type:value|type:value}"
std::vector<Effect> parseEffects(std::string_view cell);

} // namespace qen
