// The game services that an account may call before it has a hero: the heartbeat and character creation.
#pragma once

#include "server/frame/Area.h"
#include "server/frame/Form.h"

#include <string_view>

namespace qen::server {

struct Visit {
    const Form& params;
    Area& area;
    int account;
};

using LobbyService = Json::Value (*)(const Visit& visit);

/// Null for every other service.
LobbyService findLobbyService(std::string_view name);

} // namespace qen::server
