/*
 * Turns a raw SDK result into a login, or into nothing when the action or code is not that of a
 * successful one.
 */
#include "core/platform/CUnionSDK.h"

#include "engine/io/Json.h"

namespace qen::unionsdk {
namespace {

constexpr int Succeeded = 100000;
constexpr int LoginSucceeded = 201001;

/// Some channels send the user id as a number.
std::string textOf(JsonView value)
{
    return value.isNumber() ? toJsonText(value.value()) : value.asString();
}

} // namespace

std::optional<Login> loginOf(const Result& result)
{
    if (result.action != "LOGIN" || (result.code != Succeeded && result.code != LoginSucceeded))
        return std::nullopt;
    // The code alone decides success: a body that does not parse is read as null.
    const Json::Value parsed = parseJson(result.json).value_or(Json::nullValue);
    const JsonView account = parsed;
    return Login{textOf(account["token"]), textOf(account["uid"])};
}

} // namespace qen::unionsdk
