// A feature of the game as the server knows it: its services, and its part in what all features share.
// Each file under features/ ends with one; nothing else has to name it.
//
//     const Feature::Registration Shop({.name = "shop", .services = {{"shop.info", info}, {"shop.buy", buy}}});
#pragma once

#include "server/frame/Area.h"
#include "server/frame/Form.h"
#include "server/frame/Hero.h"
#include "server/frame/Refusal.h"
#include "server/frame/Reply.h"

#include <map>
#include <string_view>

namespace qen::server {

/// Everything a service works with.
struct Call {
    const Form& params;
    Hero& hero;
    Area& area;
    const Tables& tables;
    Random& random;
    Time now;
};

/// Returns the reply's "data", or refuses.
using Service = Json::Value (*)(Call& call);

struct Feature {
    class Registration;

    /// Features take their turns at each hook in the order of their names.
    std::string_view name;
    std::map<std::string_view, Service> services;

    /// Adds to the data of "player.getInit".
    void (*init)(Hero& hero, Json::Value& data) = nullptr;
    /// Adds counters to the data of "player.tips".
    void (*tips)(Hero& hero, Json::Value& counters) = nullptr;
    /// Adds to the hero's attribute object, which most replies carry as "player".
    void (*attributes)(Hero& hero, Json::Value& player) = nullptr;

    /// A player has created a hero; a veteran gets this too, before `veteran`.
    void (*newcomer)(Hero& hero) = nullptr;
    /// Gives the veteran, who already has level, money and belongings, a past in this feature.
    void (*veteran)(Hero& hero) = nullptr;
    /// The same for each resident, when the area is first entered.
    void (*resident)(Hero& hero) = nullptr;
};

class Feature::Registration {
public:
    explicit Registration(Feature feature);
};

const std::map<std::string_view, Feature>& features();
/// Null when no feature offers it.
Service findService(std::string_view name);

/// `runHooks(&Feature::tips, hero, counters)`
template <typename Hook, typename... Arguments>
void runHooks(Hook Feature::*hook, Arguments&... arguments)
{
    for (const auto& [name, feature] : features()) {
        if (feature.*hook)
            (feature.*hook)(arguments...);
    }
}

} // namespace qen::server
