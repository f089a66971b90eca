/*
 * Fetches the offers of one swap type, draws a row for each, and sends a purchase when a row's
 * button is tapped. Both requests go out through httpRequest and come back to onHttpRespone, which
 * tells them apart by service name. The rows are drawn from m_offers, and a successful swap edits
 * that list in place instead of fetching it again. m_selected carries the offer's code from the
 * tap to the reply.
 */
#include "shop/activity/ActivityChangeLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/EventRules.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "shop/activity/EventParts.h"

#include <fmt/format.h>

namespace qen {
namespace {

constexpr int CostsLack = 3301;
constexpr int CostSlots = 3;

/// Equipment and soul stones go by the ids that the server chose, which stand at their places in the list of costs.
void takeCosts(const Act_swap& swap, JsonView usedIds)
{
    for (int index = 0; index < std::ssize(swap.source); ++index) {
        const SubItem& cost = swap.source[index];
        if (cost.type == ItemType::Equipment || cost.type == ItemType::SoulStone)
            player().removeBagThingsByTypeId(cost.type, usedIds[index].asUInt64());
        else
            player().removeBagThingsByTypeCode(cost.type, cost.code, cost.amount);
    }
}

/// Hides the slot when the list has no such item.
void showItem(Widget& row, const std::string& slot, const std::vector<SubItem>& items, int index)
{
    const bool filled = index < std::ssize(items);
    // Visibility is set both ways, so a slot hidden for one offer comes back when the row is
    // filled for another.
    row.show(slot, filled);
    if (filled)
        mountReward(row, slot, items[index]);
}

} // namespace

void ActivityChangeLayer::onEnter()
{
    // The subclass's choice decides the layout here, the type sent to the server (1 or 2) and the
    // button's wording in showOffer.
    const SwapType type = initType();
    m_ui = addEventLayout(*this, type == SwapType::TradeIn ? "change" : "changeBuy");
    m_list = addList(*m_ui, {.panel = "img_scroll",
                             .row = "pnl_cell",
                             .empty = "swap_empty",
                             .fill = [this](Widget& row, int index) { showOffer(row, JsonView(m_offers)[index]); }});
    m_selected = -1;
    httpRequest("swap.info", "type", static_cast<int>(type));
}

void ActivityChangeLayer::httpRequest(const std::string& service, std::string_view key, int value,
                                      std::function<void(JsonView data)> change)
{
    Request(service)
        .param(key, value)
        .apply(std::move(change))
        .send(
            this, [this, service](const Reply& reply) { onHttpRespone(service, reply); }, OwnCodes);
}

void ActivityChangeLayer::onHttpRespone(std::string_view service, const Reply& reply)
{
    if (reply.code() == CostsLack)
        toast(text("ActivityChange_notEnough"));
    if (!reply.ok())
        return;
    if (service == "swap.info")
        onOffers(reply.data());
    else
        onSwapped(reply);
}

void ActivityChangeLayer::onOffers(JsonView data)
{
    m_offers = data["results"].value();
    player().sort(m_offers, &DataManager::sortRuleForActivityChange);
    m_ui->setText("lbl_time", periodText(data));
    m_list->reload(m_offers.size());
}

void ActivityChangeLayer::showOffer(Widget& row, JsonView offer)
{
    const int code = codeOf(offer);
    const Act_swap& swap = tables().m_actSwapMap[code];
    for (int index = 0; index < CostSlots; ++index)
        showItem(row, fmt::format("Image_btm{}", index + 1), swap.source, index);
    showItem(row, "Image_btm4", swap.rewards, 0);

    const int times = offer["buyTimes"].asInt();
    // A buyLimit of 0 means no limit, and hides the counter and both period labels. With 2 swaps
    // made out of 5 the counter reads "2/5".
    row.show("lbl_times", swap.buyLimit != 0);
    row.setText("lbl_times", fmt::format("{}/{}", times, swap.buyLimit));
    row.show("Label_timeToday", swap.buyLimit != 0 && swap.limitType == SwapLimitPerDay);
    row.show("Label_timeAllLife", swap.buyLimit != 0 && swap.limitType == SwapLimitForLife);
    const bool usedUp = isUsedUp(swap, times);
    Button& button = row.button("btn_change");
    showAllowed(button, text(initType() == SwapType::TradeIn ? "swap_trade" : "swap_buy"),
                usedUp ? text("swap_used_up") : "");
    button.setActive(!usedUp);
    // The tap keeps the offer's code rather than its index, which changes when an earlier offer is
    // removed.
    row.onTap("btn_change", [this, code] { call_clickChanage(code); });
}

void ActivityChangeLayer::call_clickChanage(int code)
{
    // The rewards come from the reply, but the costs come from the local table, apart from the ids
    // in usedEquipIds.
    const auto exchange = [code](JsonView data) {
        grantRewards(data);
        takeCosts(tables().m_actSwapMap[code], data["usedEquipIds"]);
    };
    // Set before the request goes out, because onSwapped looks the offer up by it.
    m_selected = code;
    httpRequest("swap.buy", "code", code, exchange);
}

void ActivityChangeLayer::onSwapped(const Reply& reply)
{
    const int code = m_selected;
    const int index = indexOfCode(m_offers, code);
    if (index < 0)
        return;
    floatRewards(reply);

    Json::Value& offer = m_offers[index];
    // The new count is reckoned here, not read from the reply: 4 becomes 5.
    const int times = JsonView(offer)["buyTimes"].asInt() + 1;
    memberOf(offer, "buyTimes") = times;
    // offer refers into m_offers, so it must not be used after the removal. The refresh then takes
    // the new size.
    if (isGoneForGood(tables().m_actSwapMap[code], times))
        DataManager::remove(m_offers, offer);
    m_list->refresh(m_offers.size());
}

} // namespace qen
