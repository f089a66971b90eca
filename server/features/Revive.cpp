// Getting up again in the middle of a fight, for diamonds.
#include "server/hero/Fight.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

namespace qen::server {
namespace {

constexpr Rc DiamondsLack{702};

Json::Value revive(Call& call)
{
    require(!call.hero.state<Fight>().seed.empty(), WrongData);
    spend(call.hero, ItemType::Cny, call.tables.intSetting("diaRevive"), DiamondsLack);
    return playerJson(call.hero);
}

const Feature::Registration Registered({.name = "revive", .services = {{"player.revive", revive}}});

} // namespace
} // namespace qen::server
