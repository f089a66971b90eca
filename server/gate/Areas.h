// The area service: client versions, the list of areas, the notice board, and entering an area.
#pragma once

#include "server/frame/Database.h"
#include "server/frame/Form.h"

#include <json/value.h>

namespace qen::server {

Json::Value clientVersions();
Json::Value lastArea(Database& database, const Form& params);
Json::Value areaPage(Database& database, const Form& params);
Json::Value notice(Database& database, const Form& params);
/// Every area lives on the one port; the session remembers which was entered.
Json::Value enterArea(Database& database, const Form& params, int port);

} // namespace qen::server
