/*
 * Looks up and converts JSON values through a pointer that is never null: a miss gives a view of
 * jsoncpp's shared null value, so lookups can be chained. The type is checked before jsoncpp
 * converts, because it throws on a kind it cannot convert. Writers use memberOf() and appendTo(),
 * which first turn the value into the kind they need.
 */
#include "engine/io/Json.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace qen {

JsonView JsonView::operator[](std::string_view key) const
{
    const Json::Value* found = isObject() ? m_value->find(key.begin(), key.end()) : nullptr;
    return found ? JsonView(*found) : JsonView();
}

JsonView JsonView::operator[](int index) const
{
    // Past the end, jsoncpp's const lookup itself returns null, so only a negative index has to be
    // caught.
    return isArray() && index >= 0 ? JsonView((*m_value)[index]) : JsonView();
}

bool JsonView::has(std::string_view key) const
{
    // A member that holds null counts as present, though it reads like an absent one.
    return isObject() && m_value->find(key.begin(), key.end());
}

std::vector<std::string> JsonView::keys() const
{
    return isObject() ? m_value->getMemberNames() : std::vector<std::string>();
}

int JsonView::asInt(int fallback) const
{
    using Limits = std::numeric_limits<int>;
    // 3000000000 comes out as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t JsonView::asInt64(std::int64_t fallback) const
{
    using Limits = std::numeric_limits<std::int64_t>;
    // Whole numbers skip the detour through double, which holds only 53 bits exactly.
    if (m_value->isInt64())
        return m_value->asInt64();
    if (!isNumber() && !isBool())
        return fallback;
    const double number = m_value->asDouble();
    // Casting a double outside the range is undefined. 2^63 is already one too large, while -2^63
    // falls to the last line and gives the same number there.
    if (number > -0x1p63 && number < 0x1p63)
        return static_cast<std::int64_t>(number);
    return number > 0 ? Limits::max() : Limits::min();
}

std::uint64_t JsonView::asUInt64() const
{
    // An id sent as -1 becomes 18446744073709551615, which has the same 64 bits.
    return m_value->isUInt64() ? m_value->asUInt64() : static_cast<std::uint64_t>(asInt64());
}

double JsonView::asDouble(double fallback) const
{
    return isNumber() || isBool() ? m_value->asDouble() : fallback;
}

bool JsonView::asBool(bool fallback) const
{
    return asDouble(fallback) != 0;
}

std::string JsonView::asString(std::string_view fallback) const
{
    return isString() ? m_value->asString() : std::string(fallback);
}

Json::Value& memberOf(Json::Value& object, std::string_view key)
{
    // Whatever else the value held is dropped here.
    if (!object.isObject())
        object = Json::objectValue;
    return *object.demand(key.begin(), key.end());
}

Json::Value& appendTo(Json::Value& array, Json::Value element)
{
    if (!array.isArray())
        array = Json::arrayValue;
    return array.append(std::move(element));
}

std::optional<Json::Value> parseJson(std::string_view text, std::string* error)
{
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["failIfExtra"] = true;
    // Deeper nesting makes the reader throw instead of using up the call stack, hence the catch
    // below.
    builder["stackLimit"] = 200;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    Json::Value value;
    try {
        if (reader->parse(text.begin(), text.end(), &value, error))
            return value;
    } catch (const Json::Exception& tooDeep) {
        if (error)
            *error = tooDeep.what();
    }
    return std::nullopt;
}

std::string toJsonText(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

Json::Value loadJsonResource(std::string_view name, std::string_view kind)
{
    std::string error;
    if (const auto text = Files::read(Files::resourcePath(name)))
        if (auto value = parseJson(*text, &error))
            return std::move(*value);
    // A file that could not be read leaves `error` empty, so the name is logged alone; a damaged
    // one adds the parser's message.
    Log::missing(kind, error.empty() ? std::string(name) : fmt::format("{} ({})", name, error));
    return {};
}

} // namespace qen
