/*
 * Offers its services through a table from name to plain function, each given the request's
 * parameters, the open area and the account. Creating a character adds a hero to that area in
 * memory, and the caller saves the area afterwards.
 */
#include "server/gate/Lobby.h"

#include "server/frame/Refusal.h"
#include "server/frame/Reply.h"
#include "server/hero/Views.h"
#include "server/people/Newcomer.h"
#include "server/people/Nicknames.h"

namespace qen::server {
namespace {

constexpr Rc HasHero{700};
constexpr Rc NicknameTaken{701};
constexpr Rc NicknameInvalid{703};

constexpr int SuggestionCount = 10;

Json::Value heartbeat(const Visit& visit)
{
    return visit.area.now;
}

Json::Value suggest(const Visit& visit)
{
    return arrayOf(freeNicknames(visit.area, SuggestionCount));
}

Json::Value create(const Visit& visit)
{
    const std::string& nickname = visit.params.text("nickname");
    const int sex = visit.params.number("sex");
    require(sex == 0 || sex == 1, BadRequest);
    // All checks precede addNewcomer, so a refusal leaves the area as it was. An account that
    // already has a hero is refused before its nickname is looked at.
    require(visit.area.findHeroOf(visit.account) == nullptr, HasHero);
    require(isValidNickname(nickname), NicknameInvalid);
    require(!visit.area.isNicknameTaken(nickname), NicknameTaken);
    return playerJson(addNewcomer(visit.area, visit.account, nickname, sex));
}

} // namespace

LobbyService findLobbyService(std::string_view name)
{
    static const std::map<std::string_view, LobbyService> Services = {
        {"heartbeat", heartbeat}, {"nickname", suggest}, {"player.create", create}};
    const auto service = Services.find(name);
    return service == Services.end() ? nullptr : service->second;
}

} // namespace qen::server
