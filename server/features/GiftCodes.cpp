// Gift codes. Each is good once for each hero, and some only for the area's first few.
#include "server/frame/Feature.h"
#include "server/hero/Rewards.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace qen::server {
namespace {

constexpr Rc NoSuchCode{1401};
constexpr Rc AlreadyRedeemed{1402};
constexpr Rc NoneLeft{1403};

struct Redemptions {
    static constexpr const char* Name = "giftCodes";
    /// For each gift, the keys of the heroes who have had it.
    std::map<int, std::set<int>> heroes;

    void fields(Fields& field) { field("heroes", heroes); }
};

/// Neither spaces nor the case of letters matter.
std::string normalized(std::string code)
{
    std::erase(code, ' ');
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return code;
}

Json::Value redeem(Call& call)
{
    const auto& gifts = call.tables.m_activityActiveMap;
    const std::string typed = normalized(call.params.text("code"));
    const auto gift = std::ranges::find(gifts, typed, [](const ActivityActive& each) { return normalized(each.name); });
    require(gift != gifts.end(), NoSuchCode);

    std::set<int>& heroes = call.area.state<Redemptions>().heroes[gift->code];
    require(heroes.insert(call.hero.key()).second, AlreadyRedeemed);
    require(gift->amount == 0 || std::ssize(heroes) <= gift->amount, NoneLeft);
    return claimReply(call.hero, gift->rewards);
}

const Feature::Registration Registered({.name = "giftCodes", .services = {{"activity.activecode.accept", redeem}}});

} // namespace
} // namespace qen::server
