// Diamond packs and their orders. No money moves: the sandbox has no payment provider behind it, and takes every
// order as paid a moment after it was placed.
#include "server/frame/Feature.h"
#include "server/hero/Levels.h"
#include "server/hero/SeasonTicket.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

#include <set>

namespace qen::server {
namespace {

// Lists the diamond packs, places orders and credits them. Creating an order only notes the pack
// and the time; nothing is paid out until the client asks about it and the payment time has
// passed. The first such check credits the diamonds, and later ones report success again without
// paying twice.
constexpr Time PaymentTime = Second / 2;

struct Order {
    int pack = 0;
    Time placedAt = 0;
    // Set by the first successful check and never taken back here, so the client may repeat its
    // question.
    bool isCredited = false;

    void fields(Fields& field)
    {
        field("pack", pack);
        field("placedAt", placedAt);
        field("isCredited", isCredited);
    }
};

struct Orders {
    static constexpr const char* Name = "orders";
    std::map<std::string, Order> byId;
    // Filled when a pack is credited, not when it is ordered, so an open order does not use up the
    // first-purchase bonus.
    std::set<int> packsBought;

    void fields(Fields& field)
    {
        field("byId", byId);
        field("packsBought", packsBought);
    }
};

Json::Value info(Call& call)
{
    const std::set<int>& bought = call.hero.state<Orders>().packsBought;
    return arrayOf(call.tables.m_rechargeMap, [&](const Recharge& pack) {
        return object({{"code", codeText(pack.code)}, {"first", !bought.contains(pack.code)}});
    });
}

Json::Value create(Call& call)
{
    const Recharge& pack = found(call.tables.m_rechargeMap.find(call.params.number("code")));
    const std::string id = std::to_string(call.hero.newId());
    // Keeps the pack's code and not its contents, which are looked up when the order is credited.
    call.hero.state<Orders>().byId[id] = {.pack = pack.code, .placedAt = call.now};
    return object({{"orderId", id}, {"extinfo", std::to_string(call.hero.key())}});
}

/// Only the diamonds paid for count towards the VIP level, not the bonus.
void credit(Hero& hero, const Recharge& pack)
{
    // True only the first time this pack is credited. Each pack counts for itself, so buying one
    // leaves the first bonus of the others untouched.
    const bool isFirst = hero.state<Orders>().packsBought.insert(pack.code).second;
    earn(hero, ItemType::Cny, pack.cny + pack.bonus(isFirst));
    countRecharge(hero, pack.cny);
    if (pack.isMonthCard())
        addSeasonTicket(hero);
}

Json::Value check(Call& call)
{
    auto& orders = call.hero.state<Orders>().byId;
    const auto entry = orders.find(call.params.text("orderId"));
    // An unknown order and one still too young get the same answer. The test for the end has to
    // come first, as there is no order to read behind it.
    if (entry == orders.end() || call.now < entry->second.placedAt + PaymentTime)
        return object({{"success", false}});

    // The exchange marks the order and returns the old mark in one step, so the credit runs only
    // if the order was still open.
    if (Order& order = entry->second; !std::exchange(order.isCredited, true))
        credit(call.hero, call.tables.m_rechargeMap[order.pack]);
    return object({{"success", true}, {"player", playerJson(call.hero)}});
}

void addTips(Hero& hero, Json::Value& counters)
{
    // A flag rather than a count: 1 as long as the hero has recharged nothing.
    counters["firstRecharge"] = hero.identity().recharged == 0 ? 1 : 0;
}

const Feature::Registration Registered({
    .name = "recharge",
    .services = {{"recharge.info", info}, {"order.create", create}, {"order.check", check}},
    .tips = addTips,
});

} // namespace
} // namespace qen::server
