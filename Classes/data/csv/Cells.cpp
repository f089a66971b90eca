/*
 * Turns the text of table cells into numbers and lists. The list parsers strip the braces, split
 * at '|' and read their numbers with toInt(), directly or through Entry, which holds up to three.
 * Bad text raises no error: it reads as 0, as an empty list or as a missing entry. The pieces of
 * splitByChar() look into the text they came from, so each parser keeps its stripped copy alive
 * while it uses them.
 */
#include "data/csv/Cells.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace qen {
namespace {

/// Drops what may stand before a number but from_chars does not accept.
std::string_view numberStart(std::string_view text)
{
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r')))
        text.remove_prefix(1);
    // A plus is dropped except before a minus: "+5" reads as 5, but "+-5" keeps its plus and so
    // reads as 0, not -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

/// The numbers of one list entry, "a:b:c".
struct Entry {
    std::array<int, 3> part{};
    std::size_t size = 0;

    explicit Entry(std::string_view text)
    {
        // A fourth number is ignored, and a trailing colon adds none: "7:" has size 1, while ":7"
        // has size 2 with a first part of 0.
        while (!text.empty() && size < part.size()) {
            part[size++] = toInt(text);
            const std::size_t colon = text.find(':');
            text = colon == text.npos ? "" : text.substr(colon + 1);
        }
    }
};

/// Converts every entry of a list. One without at least two numbers says nothing, which also covers the cell "0".
template <typename Convert>
auto parseEntries(std::string_view cell, Convert convert)
{
    std::vector<std::invoke_result_t<Convert, Entry>> list;
    const std::string entries = stripBraces(cell);
    for (const std::string_view text : splitByChar(entries, '|'))
        if (const Entry entry(text); entry.size >= 2)
            list.push_back(convert(entry));
    return list;
}

} // namespace

int toInt(std::string_view text)
{
    text = numberStart(text);
    int number = 0;
    // On overflow from_chars leaves the number at 0, so the sign picks the limit.
    if (std::from_chars(text.begin(), text.end(), number).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return number;
}

float toFloat(std::string_view text)
{
    // Not strtod, whose decimal point follows the host's locale.
    text = numberStart(text);
    double number = 0;
    std::from_chars(text.begin(), text.end(), number);
    return static_cast<float>(number);
}

std::string stripBraces(std::string_view text)
{
    std::string stripped(text);
    for (const char brace : {'{', '}'})
        if (const std::size_t position = stripped.find(brace); position != stripped.npos)
            stripped.erase(position, 1);
    return stripped;
}

std::vector<std::string_view> splitByChar(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        pieces.push_back(text.substr(0, text.find(separator)));
        // The extra 1 skips the separator, and the last piece may have none to skip. "a||b" gives
        // "a", "" and "b"; "a|" gives only "a".
        text.remove_prefix(std::min(pieces.back().size() + 1, text.size()));
    }
    return pieces;
}

std::vector<int> parseIntList(std::string_view cell)
{
    std::vector<int> numbers;
    const std::string entries = stripBraces(cell);
    // An empty piece counts as 0: "{1||3}" gives 1, 0, 3.
    for (const std::string_view piece : splitByChar(entries, '|'))
        numbers.push_back(toInt(piece));
    return numbers;
}

std::vector<std::string> parseTextList(std::string_view cell)
{
    const std::string entries = stripBraces(cell);
    const std::vector<std::string_view> pieces = splitByChar(entries, '|');
    return std::vector<std::string>(pieces.begin(), pieces.end());
}

std::vector<SubItem> parseItems(std::string_view cell)
{
    return parseEntries(cell, [](const Entry& entry) {
        const ItemType type{entry.part[0]};
        if (isAmountOnly(type))
            return SubItem{type, SubItem::NoCode, entry.part[1]};
        // Two numbers are type and code, with an amount of 1; a third number sets the amount.
        return SubItem{type, entry.part[1], entry.size > 2 ? entry.part[2] : 1};
    });
}

std::vector<SubItem> parseVipItems(std::string_view cell)
{
    return parseEntries(cell, [](const Entry& e) { return SubItem{ItemType::Placeholder, e.part[0], e.part[1]}; });
}

Effect parseEffect(std::string_view cell)
{
    const Entry entry(stripBraces(cell));
    return {entry.part[0], entry.part[1], entry.part[2]};
}

std::vector<Effect> parseEffects(std::string_view cell)
{
    return parseEntries(cell, [](const Entry& entry) { return Effect{entry.part[0], 0, entry.part[1]}; });
}

} // namespace qen
