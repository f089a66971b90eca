// A boxed value, as screens pass them to each other: nothing, a number, a flag, a text, a 64-bit id, JSON, an object
// or an array of these. Reading it as anything it is not gives 0, empty or null.
//
//     const Value result = Value::array(PopResultTips, ItemAction::Sell, icon, amount);
//     if (result[0] == PopResultTips && result[1].as<ItemAction>() == ItemAction::Sell) ...
#pragma once

#include "engine/io/Json.h"
#include "engine/scene/Object.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace qen {

struct IntegerU64 {
    std::uint64_t value = 0;
    bool operator==(const IntegerU64&) const = default;
};

struct JsonObject {
    Json::Value value;
    bool operator==(const JsonObject&) const = default;
};

class Value {
public:
    using Array = std::vector<Value>;

    Value();
    Value(int number);
    Value(std::string text);
    Value(const char* text);
    Value(IntegerU64 id);
    Value(JsonObject json);
    Value(Array elements);
    template <std::same_as<bool> Flag>
    Value(Flag flag) : Value(Content(flag), Boxed())
    {
    }
    template <typename Code>
    requires std::is_enum_v<Code> Value(Code code) : Value(static_cast<int>(code)) {}
    template <std::derived_from<Object> T>
    Value(std::shared_ptr<T> object) : Value(Content(std::shared_ptr<Object>(std::move(object))), Boxed())
    {
    }

    template <typename... Elements>
    static Value array(Elements&&... elements)
    {
        Array all;
        (all.emplace_back(std::forward<Elements>(elements)), ...);
        return all;
    }

    bool isNull() const { return !m_content; }
    bool isInt() const;
    bool isString() const;
    bool isArray() const;

    int asInt(int fallback = 0) const;
    bool asBool() const;
    std::string asString() const;
    std::uint64_t asId() const;
    /// Valid while this value or a copy of it lives.
    JsonView asJson() const;
    template <typename Code>
    requires std::is_enum_v<Code> Code as()
    const { return static_cast<Code>(asInt()); }
    template <std::derived_from<Object> T>
    std::shared_ptr<T> as() const
    {
        return std::dynamic_pointer_cast<T>(asObject());
    }

    /// The number of elements of an array.
    int size() const;
    const Value& operator[](int index) const;

    bool operator==(const Value& other) const;

private:
    using Content = std::variant<int, bool, std::string, IntegerU64, JsonObject, std::shared_ptr<Object>, Array>;
    struct Boxed {};

    Value(Content content, Boxed);
    template <typename T>
    const T* get() const;
    std::shared_ptr<Object> asObject() const;

    std::shared_ptr<const Content> m_content;
};

} // namespace qen
