/*
 * Splits a request's text into named values once, in the constructor, and turns them into numbers,
 * flags and ids when a service asks. Each typed reader starts from text(), which refuses an absent
 * key, and then refuses what does not parse as a whole. Keys are kept as they came; only values
 * are decoded.
 */
#include "server/frame/Form.h"

#include "server/frame/Refusal.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace qen::server {
namespace {

constexpr int MaxAmount = 99999;

template <typename Number>
std::optional<Number> parsed(std::string_view text, int base = 10)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character that does not fit, so "12x" would pass as 12 without
    // the check of the end. Empty text and numbers too large for the type come back as errors.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <typename Number>
Number required(std::string_view text)
{
    const auto value = parsed<Number>(text);
    require(value.has_value(), BadRequest);
    return *value;
}

/// Takes the text up to the next separator off the front of `rest`.
std::string_view takeUntil(std::string_view& rest, char separator)
{
    const auto piece = rest.substr(0, rest.find(separator));
    // Without a separator the piece is all of `rest`, and the minimum keeps the removal from going
    // one past the end.
    rest.remove_prefix(std::min(rest.size(), piece.size() + 1));
    return piece;
}

std::string formDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after it: "%41" becomes "A", while "%4" and "%zz" stay as
        // they are.
        const bool escape = text[i] == '%' && i + 2 < text.size();
        if (const auto byte = escape ? parsed<unsigned char>(text.substr(i + 1, 2), 16) : std::nullopt) {
            decoded += static_cast<char>(*byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

} // namespace

Form::Form(std::string_view text)
{
    while (!text.empty()) {
        auto pair = takeUntil(text, '&');
        const auto key = takeUntil(pair, '=');
        // When a key comes twice, emplace keeps the first value.
        m_values.emplace(key, formDecoded(pair));
    }
}

const std::string& Form::text(std::string_view key) const
{
    const auto pair = m_values.find(key);
    require(pair != m_values.end(), BadRequest);
    return pair->second;
}

int Form::number(std::string_view key) const
{
    return required<int>(text(key));
}

int Form::amount(std::string_view key) const
{
    const int value = number(key);
    require(value >= 1 && value <= MaxAmount, BadRequest);
    return value;
}

bool Form::flag(std::string_view key) const
{
    const std::string& value = text(key);
    require(value == "true" || value == "false", BadRequest);
    return value == "true";
}

Id Form::id(std::string_view key) const
{
    return required<Id>(text(key));
}

std::vector<Id> Form::ids(std::string_view key) const
{
    std::vector<Id> ids;
    // Empty text gives an empty list. "5,,7" is refused for its empty piece, but a comma at the
    // very end passes, since nothing is left to take after it.
    for (std::string_view rest = text(key); !rest.empty();) {
        const Id next = required<Id>(takeUntil(rest, ','));
        require(std::ranges::find(ids, next) == ids.end(), BadRequest);
        ids.push_back(next);
    }
    return ids;
}

} // namespace qen::server
