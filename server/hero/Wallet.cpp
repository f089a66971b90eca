/*
 * Keeps one balance for each item type that has been earned, and refuses to let spend take more
 * than is there.
 */
#include "server/hero/Wallet.h"

#include "server/frame/Hero.h"
#include "server/hero/Deeds.h"

#include <algorithm>

namespace qen::server {
namespace {

constexpr std::int64_t MaxBalance = 999'999'999;

struct Wallet {
    static constexpr const char* Name = "wallet";
    std::map<ItemType, int> balances;

    void fields(Fields& field) { field("balances", balances); }
};

} // namespace

int balance(Hero& hero, ItemType currency)
{
    // Looked up without operator[], so that asking about a currency never earned adds no entry.
    const auto& balances = hero.state<Wallet>().balances;
    return balances.contains(currency) ? balances.at(currency) : 0;
}

void earn(Hero& hero, ItemType currency, std::int64_t amount)
{
    require(amount >= 0, ServerFault);
    int& held = hero.state<Wallet>().balances[currency];
    // Added in 64 bits and capped before the cast: 999,999,990 plus 20 becomes 999,999,999.
    held = static_cast<int>(std::min(held + amount, MaxBalance));
}

void spend(Hero& hero, ItemType currency, std::int64_t price, Rc lacking)
{
    require(price >= 0, ServerFault);
    // Also proves that the price fits an int, since it is no larger than the balance; the cast
    // below relies on it.
    require(balance(hero, currency) >= price, lacking);
    const int paid = static_cast<int>(price);
    hero.state<Wallet>().balances[currency] -= paid;
    if (currency == ItemType::Cny)
        record(hero, Deeds::DiamondsSpent, paid);
    else if (currency == ItemType::Coins)
        record(hero, Deeds::CoinsSpent, paid);
}

} // namespace qen::server
