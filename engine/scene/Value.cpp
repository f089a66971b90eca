/*
 * Boxes one of several kinds of content behind a shared pointer to const, so copies share it and
 * it does not change once boxed. Readers ask get() for one exact kind and fall back to a neutral
 * result.
 */
#include "engine/scene/Value.h"

namespace qen {

Value::Value() = default;
Value::Value(Content content, Boxed) : m_content(std::make_shared<const Content>(std::move(content))) {}
Value::Value(int number) : Value(number, Boxed()) {}
Value::Value(std::string text) : Value(std::move(text), Boxed()) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(IntegerU64 id) : Value(id, Boxed()) {}
Value::Value(JsonObject json) : Value(std::move(json), Boxed()) {}
Value::Value(Array elements) : Value(std::move(elements), Boxed()) {}

template <typename T>
const T* Value::get() const
{
    // Null for an empty value as well as for another kind, since get_if accepts a null pointer.
    // Nothing is converted: a flag does not read as a number.
    return std::get_if<T>(m_content.get());
}

bool Value::isInt() const
{
    return get<int>();
}

bool Value::isString() const
{
    return get<std::string>();
}

bool Value::isArray() const
{
    return get<Array>();
}

int Value::asInt(int fallback) const
{
    return isInt() ? *get<int>() : fallback;
}

bool Value::asBool() const
{
    return get<bool>() && *get<bool>();
}

std::string Value::asString() const
{
    return isString() ? *get<std::string>() : std::string();
}

std::uint64_t Value::asId() const
{
    return get<IntegerU64>() ? get<IntegerU64>()->value : 0;
}

JsonView Value::asJson() const
{
    return get<JsonObject>() ? JsonView(get<JsonObject>()->value) : JsonView();
}

std::shared_ptr<Object> Value::asObject() const
{
    const auto* object = get<std::shared_ptr<Object>>();
    return object ? *object : nullptr;
}

int Value::size() const
{
    return isArray() ? static_cast<int>(get<Array>()->size()) : 0;
}

const Value& Value::operator[](int index) const
{
    // Static because a reference to it is returned. Chained reads such as value[5][0] therefore
    // end in an empty value.
    static const Value nothing;
    return index >= 0 && index < size() ? (*get<Array>())[index] : nothing;
}

bool Value::operator==(const Value& other) const
{
    // If either side is empty the pointers are compared, which are equal only when both are null.
    return m_content && other.m_content ? *m_content == *other.m_content : m_content == other.m_content;
}

} // namespace qen
