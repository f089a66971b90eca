/*
 * Fills the settings once, at construction, each from its environment variable or else from the
 * packaged file.
 */
#include "data/Deployment.h"

#include "engine/io/Json.h"

#include <cstdlib>

namespace qen {

Deployment::Deployment()
{
    const Json::Value file = loadJsonResource("deployment.json", "settings file");
    const auto setting = [&](const char* key, const char* variable) {
        // A variable that is set but empty counts as unset, so the file's value stands.
        const char* value = std::getenv(variable);
        return value && *value ? value : JsonView(file)[key].asString();
    };
    serverAddress = setting("serverAddress", "QEN_SERVER");
    signingKey = setting("signingKey", "QEN_SIGNING_KEY");
    devicePassword = setting("devicePassword", "QEN_DEVICE_PASSWORD");
    defaultSessionId = setting("defaultSessionId", "QEN_DEFAULT_SESSION_ID");
}

} // namespace qen
