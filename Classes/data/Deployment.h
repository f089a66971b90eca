// What ties a client to its server. Read on first use from the packaged "deployment.json"; the environment variable
// named beside each value overrides the file. None of these may be logged, except the address.
#pragma once

#include "engine/io/Singleton.h"

#include <string>

namespace qen {

struct Deployment : Singleton<Deployment> {
    Deployment();

    /// QEN_SERVER: scheme, host and port of the login, area and download services. A host may set it before start-up.
    std::string serverAddress;
    /// QEN_SIGNING_KEY: the 16 characters that go into every request's check value.
    std::string signingKey;
    /// QEN_DEVICE_PASSWORD: the six digits of the device account.
    std::string devicePassword;
    /// QEN_DEFAULT_SESSION_ID: the session id until a login gives one.
    std::string defaultSessionId;
};

} // namespace qen
