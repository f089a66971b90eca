// Reading JSON that came from outside. A member that is absent or of the wrong type reads as 0, empty or null,
// where jsoncpp itself would throw: all game code reads through JsonView and writes through memberOf.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qen {

/// A read-only look at a JSON value that must outlive it, as a string_view is to a string.
class JsonView {
public:
    /// Walks the elements of an array.
    struct Iterator {
        Json::Value::const_iterator position;

        JsonView operator*() const { return *position; }
        void operator++() { ++position; }
        bool operator!=(const Iterator& other) const { return position != other.position; }
    };

    JsonView() = default;
    JsonView(const Json::Value& value) : m_value(&value) {}

    JsonView operator[](std::string_view key) const;
    JsonView operator[](int index) const;
    bool has(std::string_view key) const;
    /// The member names of an object, in sorted order.
    std::vector<std::string> keys() const;

    /// The number of elements or members.
    int size() const { return static_cast<int>(m_value->size()); }
    bool empty() const { return size() == 0; }
    Iterator begin() const { return {isArray() ? m_value->begin() : m_value->end()}; }
    Iterator end() const { return {m_value->end()}; }

    bool isNull() const { return m_value->isNull(); }
    bool isBool() const { return m_value->isBool(); }
    bool isNumber() const { return m_value->isNumeric(); }
    bool isString() const { return m_value->isString(); }
    bool isArray() const { return m_value->isArray(); }
    bool isObject() const { return m_value->isObject(); }

    /// Numbers and booleans convert into each other; a fraction is cut off and a value out of range is clamped.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    /// For ids: keeps all 64 bits, also of an id that was sent as a signed number.
    std::uint64_t asUInt64() const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    bool asBool(bool fallback = false) const;
    std::string asString(std::string_view fallback = {}) const;

    /// The value itself, to copy or compare.
    const Json::Value& value() const { return *m_value; }

private:
    const Json::Value* m_value = &Json::Value::nullSingleton();
};

/// The member for writing. It is created when absent, and `object` becomes an object when it is anything else.
Json::Value& memberOf(Json::Value& object, std::string_view key);
/// Appends to `array`, which becomes an array when it is anything else.
Json::Value& appendTo(Json::Value& array, Json::Value element);

/// Parses a whole text; comments and trailing commas are allowed. Says why in `error` when it fails.
std::optional<Json::Value> parseJson(std::string_view text, std::string* error = nullptr);
/// The value on one line.
std::string toJsonText(const Json::Value& value);
/// Parses a packaged resource. One that is absent or damaged is logged as a missing `kind` and reads as null.
Json::Value loadJsonResource(std::string_view name, std::string_view kind);

} // namespace qen
