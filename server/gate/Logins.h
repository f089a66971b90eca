// Who is asking: the two logins, the sessions they open, and the check value of a game service.
#pragma once

#include "server/frame/Database.h"
#include "server/frame/Form.h"

#include <json/value.h>

namespace qen::server {

/// Both create the account when it is new, end its earlier session and answer the new session's id.
Json::Value logInDevice(Database& database, const Form& params);
Json::Value logInPlatform(Database& database, const Form& params);

/// The session of the parameter "sid"; refuses when it is unknown or was replaced.
Session sessionOf(Database& database, const Form& params);
/// Refuses unless "check" was made from "time" with the signing key.
void requireSignature(const Form& params);

} // namespace qen::server
