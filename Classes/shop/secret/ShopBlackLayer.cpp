/*
 * Shows the offers dealt by the server, sells them for white or golden powder, and replaces them
 * when the countdown ends or the player refreshes. onEnter builds the list, then asks for the
 * offers and for the refresh price separately, and either answer may come first. m_offers holds
 * the sorted offers that the rows read by index. resetData redraws the balances and the cost of a
 * refresh, and is called after each step that may change them.
 */
#include "shop/secret/ShopBlackLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/Quality.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"

#include <fmt/core.h>

#include <cstdlib>

namespace qen {
namespace {

constexpr float RowGap = 6;

enum Memo { Hot = 1, Discounted = 2 };

int runes()
{
    return player().attribute("refreshRune").asInt();
}

bool hasPowder(std::string_view powder, int price)
{
    return player().attribute(powder).asInt() >= price;
}

std::string_view powderOf(const Exchange& offer)
{
    return offer.type == Exchange::ForGoldenPowder ? "goldenPowder" : "whitePowder";
}

/// Whether the player has so much of that glitter; says so when not.
bool checkPowderEnough(std::string_view powder, const char* lackKey, int price)
{
    const bool enough = hasPowder(powder, price);
    if (!enough)
        toast(text(lackKey));
    return enough;
}

bool checkWhitePowderEnough(int price)
{
    return checkPowderEnough("whitePowder", "whitenotenough", price);
}

bool checkGoldPowderEnough(int price)
{
    return checkPowderEnough("goldenPowder", "goldennotenough", price);
}

/// An equipment's score, and by how much it beats the piece worn in its place.
void showPotential(Widget& panel, const Equipment& piece)
{
    // A piece scoring 120 against a worn one of 90 gives 30 and the up arrow; 90 against 120 gives
    // -30, shown as 30 beside the down arrow. With equal scores neither arrow nor number is shown.
    const int growth = piece.score - tables().m_equipmentMap[codeOf(player().wornEquipment(piece.bodyPos))].score;
    panel.setText("atl_poten", piece.score);
    panel.setText("atl_grow", std::abs(growth));
    panel.setText("atl_down", std::abs(growth));
    panel.show("Image_up", growth > 0);
    panel.show("atl_grow", growth > 0);
    panel.show("Image_down", growth < 0);
    panel.show("atl_down", growth < 0);
    bob(panel.node("Image_up"));
    bob(panel.node("Image_down"));
}

void setBlackData(Widget& row, const Exchange& offer)
{
    // An offer without rewards falls back to a default item, since front() on an empty vector is
    // undefined.
    const SubItem goods = offer.rewards.empty() ? SubItem() : offer.rewards.front();
    const bool isEquipment = goods.type == ItemType::Equipment;
    mountReward(row, "img_icon", goods);
    showRewardName(row.label("lbl_name"), goods.type, goods.code);
    row.show("pnl_equip", isEquipment);
    row.show("lbl_desc", !isEquipment);
    row.setText("lbl_desc", "");
    if (isEquipment)
        showPotential(row.widget("pnl_equip"), tables().m_equipmentMap[goods.code]);
}

} // namespace

void ShopBlackLayer::onEnter()
{
    loadLayout("ui_layout_shop/ui_layout_shop_black.json", 1);
    initUI();
    requestOffers();
    requestRefreshPrice();
    // Reset in the local player data as soon as the screen is entered, whatever the requests above
    // bring back.
    memberOf(player()["homeEvent"], "exchange") = 0;
}

void ShopBlackLayer::initUI()
{
    m_ui->onTap("btn_return", onBack);
    m_ui->onTap("btn_refresh", [this] { onRefresh(); });
    m_list = addList(*m_ui, {.panel = "img_scroll",
                             .row = "ui_layout_shop/ui_layout_shop_black_cell.json",
                             .empty = "shop_sold_out",
                             .gap = RowGap,
                             .fill = std::bind_front(&ShopBlackLayer::setCellData, this)});
    // Runs before any answer has arrived, so the balances are right at once, while the refresh
    // price is not known yet.
    resetData();
}

void ShopBlackLayer::onBack()
{
    hub().replaceLayer("ShopLayer");
}

void ShopBlackLayer::requestOffers()
{
    Request("exchange.info").send(this, &ShopBlackLayer::onOffers, OwnCodes);
}

void ShopBlackLayer::requestRefreshPrice()
{
    // A failed answer keeps the price known before, if there is one.
    const auto onPrice = [this](const Reply& reply) {
        if (reply.ok())
            m_refreshPrice = reply.data()["cny"].asInt();
        resetData();
    };
    Request("exchange.refreshInfo").send(this, onPrice, OwnCodes);
}

void ShopBlackLayer::onOffers(const Reply& reply)
{
    if (!reply.ok())
        return;
    // Each answer starts the countdown anew from the server's remaining time, so the local ticks
    // never have to last beyond one deal.
    m_untilRenewal = Countdown(reply.data()["remainTime"].asInt64());
    m_ui->setText("lbl_time", m_untilRenewal.text());
    schedule("countdown", Countdown::TickSeconds, [this] { onCountDown(); });
    showOffers(reply.data()["exchanges"]);
}

void ShopBlackLayer::showOffers(JsonView offers)
{
    m_offers = offers.value();
    // Sorted before the reload, because setCellData finds a row's offer by its index in m_offers.
    player().sort(m_offers, &DataManager::shopBlackRule);
    m_list->reload(offers.size());
    resetData();
}

void ShopBlackLayer::setCellData(Widget& row, int index)
{
    const JsonView offer = JsonView(m_offers)[index];
    const Exchange& record = tables().m_exchangeMap[codeOf(offer)];
    setBlackData(row, record);
    row.show("img_hot", offer["memo"].asInt() == Hot);
    row.show("img_youhui", offer["memo"].asInt() == Discounted);
    row.show("img_priceWhite", offer["type"].asInt() == Exchange::ForWhitePowder);
    row.show("img_priceGold", offer["type"].asInt() == Exchange::ForGoldenPowder);
    row.setText("atl_price", record.consume);

    const bool bought = offer["buyed"].asBool();
    const bool golden = record.type == Exchange::ForGoldenPowder;
    Button& button = row.button("btn_exchange");
    // What is short still answers a tap, with the toast that says so.
    showAllowed(button, text(bought ? "shop_sold" : "shop_buy"),
                bought || hasPowder(powderOf(record), offer["consume"].asInt())
                    ? ""
                    : text(golden ? "secret_short_gold" : "secret_short_silver"));
    // Only a bought offer stops taking taps. After a purchase, onExchanged sets the "buyed" mark
    // and refreshes the list to bring the row to this state.
    button.setTouchEnabled(!bought);
    // Code and price are copied, because the offer is a view into m_offers, which the next deal
    // replaces.
    button.onTap([this, code = codeOf(offer), price = offer["consume"].asInt()] { onExchange(code, price); });
}

void ShopBlackLayer::resetData()
{
    m_ui->setText("atl_goldPrice", player().attribute("goldenPowder").asInt());
    m_ui->setText("atl_silverPrice", player().attribute("whitePowder").asInt());
    // A refresh costs a rune while the player has one, and diamonds otherwise. With 3 runes the
    // label reads "3/1"; with none it shows the price, or keeps its former text until the price is
    // known.
    m_ui->show("Image_refresh", runes() > 0);
    m_ui->show("Image_dia", runes() <= 0);
    if (runes() > 0)
        m_ui->setText("atl_refresh", fmt::format("{}/1", runes()));
    else if (m_refreshPrice)
        m_ui->setText("atl_refresh", *m_refreshPrice);
}

void ShopBlackLayer::onCountDown()
{
    // When the time is up the offers are requested again, and onOffers takes the new remaining
    // time from the answer.
    m_untilRenewal.tick();
    m_ui->setText("lbl_time", m_untilRenewal.text());
    if (m_untilRenewal.isOver())
        requestOffers();
}

void ShopBlackLayer::onRefresh()
{
    // Nothing happens until the price has arrived, even for a player with runes. With a rune in
    // hand the diamond check is skipped.
    if (m_refreshPrice && (runes() > 0 || checkCny(*m_refreshPrice)))
        Request("exchange.refresh").apply(updatePlayer).send(this, &ShopBlackLayer::onRefreshed, OwnCodes);
}

void ShopBlackLayer::onRefreshed(const Reply& reply)
{
    if (!reply.ok())
        return;
    // The reply already carries the new offers, so only the price of the next refresh has to be
    // asked for.
    showOffers(reply.data()["exchanges"]);
    requestRefreshPrice();
}

void ShopBlackLayer::onExchange(int code, int price)
{
    // The offer's type in the static table decides which powder is checked, and so which toast
    // explains a shortage.
    const bool golden = tables().m_exchangeMap[code].type == Exchange::ForGoldenPowder;
    if (!(golden ? checkGoldPowderEnough(price) : checkWhitePowderEnough(price)))
        return;
    // The code is bound to the handler, which needs it to find the offer that was bought.
    Request("exchange.buy")
        .param("code", code)
        .apply(grantRewards)
        .send(this, std::bind_front(&ShopBlackLayer::onExchanged, this, code), OwnCodes);
}

void ShopBlackLayer::onExchanged(int code, const Reply& reply)
{
    if (!reply.ok())
        return;
    // The offer is marked in the local copy, so the row changes without requesting the offers
    // again. The loop does not stop at the first match: each offer with this code is marked.
    for (Json::Value& offer : m_offers)
        if (codeOf(offer) == code)
            memberOf(offer, "buyed") = true;
    toast(text("exchange_success_black"));
    m_list->refresh();
    resetData();
}

} // namespace qen
