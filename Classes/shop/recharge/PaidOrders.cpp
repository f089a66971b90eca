/*
 * Keeps the orders as one JSON array under a single settings key, with nothing held in memory
 * between calls. Each operation loads the whole list, and those that change it write it back. New
 * orders are appended, so the front of the list holds the oldest, which is what the trimming in
 * save relies on.
 */
#include "shop/recharge/PaidOrders.h"

#include "core/GameManager.h"
#include "data/player/DataManager.h"
#include "engine/io/Clock.h"
#include "engine/io/Settings.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::PaidOrders {
namespace {

constexpr std::string_view SettingKey = "paidOrders";

/// Empty while nobody is logged in.
std::string heroLoggedIn()
{
    if (player().isNUll())
        return {};
    // Area 3 and id 42 give "3:42".
    return fmt::format("{}:{}", game().gameEntry().areaId, player().attribute("id").asUInt64());
}

bool isStale(const Order& order)
{
    // A reported order never goes stale; an unreported one does once more than 604,800,000 ms,
    // seven days, have passed.
    return !order.isReported && Clock::wallMs() - order.placedAtMs > UnreportedKeptMs;
}

std::vector<Order> load()
{
    std::vector<Order> orders;
    const Json::Value stored = Settings::getValue(SettingKey);
    for (const JsonView entry : JsonView(stored)) {
        Order order{.id = entry["id"].asString(),
                    .pack = entry["pack"].asInt(),
                    .hero = entry["hero"].asString(),
                    .isReported = entry["reported"].asBool(),
                    .placedAtMs = entry["placedAt"].asInt64()};
        // A stale order is left out of the copy only; it leaves the settings with the next save.
        if (!order.id.empty() && !isStale(order))
            orders.push_back(std::move(order));
    }
    return orders;
}

void save(std::vector<Order> orders)
{
    // With 23 orders the first 3 are erased. The size check is needed because with fewer than 20
    // the end of the range would lie before the beginning.
    if (orders.size() > MostKept)
        orders.erase(orders.begin(), orders.end() - MostKept);
    Json::Value list(Json::arrayValue);
    for (const Order& order : orders) {
        Json::Value& entry = appendTo(list, Json::objectValue);
        entry["id"] = order.id;
        entry["pack"] = order.pack;
        entry["hero"] = order.hero;
        entry["reported"] = order.isReported;
        entry["placedAt"] = Json::Int64{order.placedAtMs};
    }
    Settings::setValue(SettingKey, list);
}

auto byId(const std::string& id)
{
    // Holds a reference to the id, so the predicate must not outlive the caller's string.
    return [&id](const Order& order) { return order.id == id; };
}

} // namespace

void remember(const std::string& id, int pack)
{
    std::vector<Order> orders = load();
    // An id remembered twice keeps one entry, moved to the end as unreported and with a new time.
    std::erase_if(orders, byId(id));
    orders.push_back({.id = id, .pack = pack, .hero = heroLoggedIn(), .placedAtMs = Clock::wallMs()});
    save(std::move(orders));
}

void reported(const std::string& id, int lastPack)
{
    std::vector<Order> orders = load();
    const auto known = std::ranges::find_if(orders, byId(id));
    if (known == orders.end())
        orders.push_back(
            {.id = id, .pack = lastPack, .hero = heroLoggedIn(), .isReported = true, .placedAtMs = Clock::wallMs()});
    else
        known->isReported = true;
    save(std::move(orders));
}

void forget(const std::string& id)
{
    std::vector<Order> orders = load();
    // Nothing is written when the id was not in the list.
    if (std::erase_if(orders, byId(id)) > 0)
        save(std::move(orders));
}

std::optional<Order> find(const std::string& id)
{
    const std::vector<Order> orders = load();
    const auto found = std::ranges::find_if(orders, byId(id));
    return found == orders.end() ? std::nullopt : std::optional(*found);
}

std::vector<Order> ofHero()
{
    const std::string hero = heroLoggedIn();
    std::vector<Order> orders = load();
    // With nobody logged in the result is empty. An order stored without a hero is given to
    // whoever is logged in.
    std::erase_if(orders,
                  [&](const Order& order) { return hero.empty() || !(order.hero.empty() || order.hero == hero); });
    return orders;
}

} // namespace qen::PaidOrders
