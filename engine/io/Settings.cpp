/*
 * Keeps named values in one JSON file in the writable directory. Nothing is cached: each read
 * parses the file again, and each change rewrites the whole of it.
 */
#include "engine/io/Settings.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"

namespace qen::Settings {
namespace {

std::string path()
{
    return Files::writablePath(FileName);
}

Json::Value load()
{
    // An absent file reads as an empty object and a damaged one as null; either way lookups give
    // their fallback.
    return parseJson(Files::read(path()).value_or("{}")).value_or(Json::nullValue);
}

void set(std::string_view key, const Json::Value& value)
{
    Json::Value settings = load();
    Json::Value& stored = memberOf(settings, key);
    // An unchanged value costs no write. Nor does null for an absent key, which memberOf() has
    // just created as null.
    if (stored == value)
        return;
    stored = value;
    if (!Files::write(path(), toJsonText(settings)))
        Log::warning("cannot write {}", path());
}

} // namespace

int getInt(std::string_view key, int fallback)
{
    return JsonView(load())[key].asInt(fallback);
}

std::string getString(std::string_view key, std::string_view fallback)
{
    return JsonView(load())[key].asString(fallback);
}

void setInt(std::string_view key, int value)
{
    set(key, value);
}

void setString(std::string_view key, std::string_view value)
{
    set(key, std::string(value));
}

Json::Value getValue(std::string_view key)
{
    // The value is copied out while the loaded document still exists.
    return JsonView(load())[key].value();
}

void setValue(std::string_view key, const Json::Value& value)
{
    set(key, value);
}

} // namespace qen::Settings
