// The orders handed to the host's payment that the server has neither credited nor refused yet. They are kept in the
// settings, so that a payment outlives the game being killed before the server confirmed it: each login and each
// return to the foreground asks about them again, until the server has said yes or no.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qen::PaidOrders {

struct Order {
    std::string id;
    /// The `Recharge` bought.
    int pack = 0;
    /// Area and hero who placed it: another hero's session cannot ask about it.
    std::string hero;
    /// The host has said that the payment went through.
    bool isReported = false;
    std::int64_t placedAtMs = 0;
};

/// Orders that the host never reported are forgotten after this long: the player did not pay for them.
constexpr std::int64_t UnreportedKeptMs = 7LL * 24 * 3600 * 1000;
/// The oldest order goes first when more are waiting; a player does not leave this many payments unconfirmed.
constexpr std::size_t MostKept = 20;

/// Before the host is asked to take the money, for the hero logged in.
void remember(const std::string& id, int pack);
/// The host reports the payment; an order that the game did not place, or has forgotten, is remembered for the hero
/// logged in with the pack bought last.
void reported(const std::string& id, int lastPack);
void forget(const std::string& id);
std::optional<Order> find(const std::string& id);
/// Those that the hero logged in may ask about, oldest first.
std::vector<Order> ofHero();

} // namespace qen::PaidOrders
