// Saving plain structs. A struct lists its members once, and that list both writes and reads it:
//     void fields(Fields& field) { field("level", level); field("slots", slots); }
// Members may be numbers, enums, texts, JSON, SubItems, other such structs, and arrays, vectors, sets and maps of
// those. A member that the saved text lacks keeps its default, so structs can grow.
#pragma once

#include "data/ItemType.h"
#include "engine/io/Json.h"

#include <charconv>
#include <string>
#include <type_traits>

namespace qen::server {

// A Fields object stands for one JSON object, being either written or read. The static write() and
// read() choose a form by the member's type; for a struct they make a Fields and hand it to the
// struct's fields(), which calls back operator() for each member, and so on down.
class Fields {
public:
    template <typename T>
    void operator()(const char* name, T& member)
    {
        if (m_output)
            (*m_output)[name] = write(member);
        else if (m_input.has(name))
            read(m_input[name], member);
    }

    // The value is not const because fields() also serves for reading. The order of the cases
    // matters: a text has begin() too and must be taken as convertible before it could count as a
    // list, and a map before its pairs would be written as an array.
    template <typename T>
    static Json::Value write(T& value)
    {
        if constexpr (std::is_enum_v<T>) {
            // Saved by number, so renumbering an enum changes the meaning of what is already
            // stored.
            return static_cast<int>(value);
        } else if constexpr (std::is_convertible_v<T, Json::Value>) {
            return value;
        } else if constexpr (IsMap<T>) {
            Json::Value json(Json::objectValue);
            for (auto& [key, element] : value)
                json[keyText(key)] = write(element);
            return json;
        } else if constexpr (IsList<T>) {
            Json::Value json(Json::arrayValue);
            for (auto& element : value)
                json.append(write(element));
            return json;
        } else {
            Json::Value json(Json::objectValue);
            Fields({}, &json).visit(value);
            return json;
        }
    }

    // The cases go from the narrow to the wide, as in write(): JSON values, texts and maps also
    // have clear() and begin(), and would otherwise be read as lists.
    template <typename T>
    static void read(JsonView json, T& value)
    {
        if constexpr (std::is_same_v<T, Json::Value>) {
            value = json.value();
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = json.asString();
        } else if constexpr (std::is_unsigned_v<T>) {
            value = static_cast<T>(json.asUInt64());
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            value = static_cast<T>(json.asInt64());
        } else if constexpr (IsMap<T>) {
            value.clear();
            for (const std::string& key : json.keys())
                read(json[key], value[keyFrom<typename T::key_type>(key)]);
        } else if constexpr (IsGrowingList<T>) {
            value.clear();
            for (JsonView saved : json) {
                // Each element starts from its defaults, so members missing from the saved text
                // get those and nothing from the element before. In a set the end is a mere hint:
                // elements are still sorted, and duplicates dropped.
                typename T::value_type element{};
                read(saved, element);
                value.insert(value.end(), std::move(element));
            }
        } else if constexpr (IsList<T>) {
            // A list without clear(), such as std::array, keeps its length: its elements are read
            // in place, and saved ones beyond its end are ignored.
            int index = 0;
            for (auto& element : value)
                read(json[index++], element);
        } else {
            Fields(json, nullptr).visit(value);
        }
    }

private:
    template <typename T>
    static constexpr bool IsMap = requires
    {
        typename T::mapped_type;
    };
    template <typename T>
    static constexpr bool IsList = requires(T list)
    {
        list.begin();
    };
    // Tells vectors and sets, which are emptied and refilled, from arrays of fixed size.
    template <typename T>
    static constexpr bool IsGrowingList = requires(T list)
    {
        list.clear();
    };

    Fields(JsonView input, Json::Value* output) : m_input(input), m_output(output) {}

    template <typename T>
    void visit(T& value)
    {
        value.fields(*this);
    }

    // SubItem has no fields() of its own. This overload wins over the template, and its three
    // names are part of the saved format.
    void visit(SubItem& item)
    {
        (*this)("type", item.type);
        (*this)("code", item.code);
        (*this)("amount", item.amount);
    }

    template <typename Key>
    static std::string keyText(const Key& key)
    {
        if constexpr (std::is_same_v<Key, std::string>)
            return key;
        else if constexpr (std::is_enum_v<Key>)
            return std::to_string(static_cast<int>(key));
        else
            return std::to_string(key);
    }

    // The reverse of keyText(): the key 12 is saved as "12" and comes back as 12. Text that is no
    // number leaves the key at 0.
    template <typename Key>
    static Key keyFrom(const std::string& text)
    {
        if constexpr (std::is_same_v<Key, std::string>) {
            return text;
        } else {
            std::conditional_t<std::is_enum_v<Key>, int, Key> number{};
            std::from_chars(text.data(), text.data() + text.size(), number);
            return static_cast<Key>(number);
        }
    }

    JsonView m_input;
    // Null while reading; operator() tells the direction by it.
    Json::Value* m_output;
};

} // namespace qen::server
