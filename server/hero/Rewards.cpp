/*
 * Turns items of mixed types into changes of a hero's state, and into the JSON that reports them.
 * The list form of grant calls the single form for each entry, which leaves the change itself to
 * handOver and so to the module that keeps that type. The function charge goes the other way,
 * through stacks, power and wallet. Lists can be merged beforehand with gather, which touches no
 * hero.
 */
#include "server/hero/Rewards.h"

#include "server/frame/Reply.h"
#include "server/hero/Gear.h"
#include "server/hero/Learning.h"
#include "server/hero/Levels.h"
#include "server/hero/Power.h"
#include "server/hero/Stacks.h"
#include "server/hero/Stones.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

#include <algorithm>

namespace qen::server {
namespace {

/// Hands the item over and describes it as the hero now has it.
Json::Value handOver(Hero& hero, SubItem item)
{
    if (isStacking(item.type))
        return toJson(addToStack(hero, item));

    switch (item.type) {
    case ItemType::Equipment: return toJson(hero, addPiece(hero, item.code));
    case ItemType::Skill: return toJson(learnSkill(hero, item.code));
    case ItemType::SoulStone: return toJson(addStone(hero, item.code));
    case ItemType::Exp: gainExp(hero, item.amount); break;
    case ItemType::Power: addPower(hero, item.amount); break;
    case ItemType::Bag: hero.state<Gear>().extraRoom += item.amount; break;
    // Whatever has no case of its own must be an amount-only type; the check comes before earn,
    // which would open a balance for any type.
    default: require(isAmountOnly(item.type), ServerFault); earn(hero, item.type, item.amount);
    }
    return toJson(item);
}

} // namespace

Json::Value grant(Hero& hero, SubItem item)
{
    // One call adds one piece, so a larger amount would be reported in "count" without being
    // handed over.
    require(item.type != ItemType::Equipment || item.amount == 1, ServerFault);
    Json::Value reward = handOver(hero, item);
    reward["count"] = item.amount;
    return reward;
}

Json::Value grant(Hero& hero, const std::vector<SubItem>& items)
{
    Json::Value rewards(Json::arrayValue);
    for (const SubItem& item : items) {
        // Three of a kind become three calls with amount 1. An amount of zero or less yields no
        // entry in either branch.
        if (item.type == ItemType::Equipment) {
            for (int i = 0; i < item.amount; ++i)
                rewards.append(grant(hero, SubItem{item.type, item.code, 1}));
        } else if (item.amount > 0) {
            rewards.append(grant(hero, item));
        }
    }
    return rewards;
}

void gather(std::vector<SubItem>& heap, const SubItem& item)
{
    // Type and code must both match: 5 and 3 of one code become 8, while another code gets its own
    // entry.
    const auto same = std::ranges::find_if(
        heap, [&](const SubItem& earlier) { return earlier.type == item.type && earlier.code == item.code; });
    if (same == heap.end())
        heap.push_back(item);
    else
        same->amount += item.amount;
}

void gather(std::vector<SubItem>& heap, const std::vector<SubItem>& items)
{
    for (const SubItem& item : items)
        gather(heap, item);
}

Json::Value claimReply(Hero& hero, const std::vector<SubItem>& items)
{
    // Granted before playerJson runs, so that the player object already includes the gains.
    const Json::Value rewards = grant(hero, items);
    return object({{"rewards", rewards}, {"player", playerJson(hero)}});
}

void charge(Hero& hero, const std::vector<SubItem>& price, Rc lacking)
{
    for (const SubItem& item : price) {
        if (isStacking(item.type))
            takeFromStack(hero, item, lacking);
        else if (item.type == ItemType::Power)
            spendPower(hero, item.amount, lacking);
        else
            spend(hero, item.type, item.amount, lacking);
    }
}

} // namespace qen::server
