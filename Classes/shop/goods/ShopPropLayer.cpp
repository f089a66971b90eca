/*
 * Lists the goods on offer, either the ordinary props or the VIP goods, and sells them. The
 * server's offers are matched with the static goods table and kept in m_rows, whose buyTimes the
 * limits are worked out from. A tap passes the limit checks and, in most cases, a pop-up; its
 * answer returns through onPopBack() to buyItem(), which checks again and sends the request. A
 * successful reply updates m_rows and the list without fetching the offers anew.
 */
#include "shop/goods/ShopPropLayer.h"

#include "common_widget/PlayerHead.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "common_widget/item/Quality.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "shop/goods/ShopGiftTips.h"

#include <fmt/core.h>

#include <algorithm>

namespace qen {
namespace {

// Lies below zero so that the tests for "== 0" do not take unlimited goods for sold out.
constexpr int Unlimited = -1;
constexpr int CornerMarks = 3;
constexpr float RowGap = 8;

// Reply codes of the goods shop with a reaction of their own; other codes show their general text
// as a toast.
enum Refusal { DiamondsLack = 906, LimitReached = 907, VipOnly = 911 };

int vipLevel()
{
    return player().attribute("vip").asInt();
}

// More than one reward makes a pack, which gets the tappable icon and the contents pop-up. Goods
// with one reward or none are sold as plain goods.
bool isGiftPack(const ShopItem& goods)
{
    return goods.rewards.size() > 1;
}

/// A copy of the array without the element at `index`.
Json::Value removeJsonByIndex(JsonView array, int index)
{
    Json::Value kept(Json::arrayValue);
    for (int i = 0; i < array.size(); ++i)
        if (i != index)
            appendTo(kept, array[i].value());
    return kept;
}

void onClickIcon(int code)
{
    scenes().pushScene("ShopGiftTips", Value::array(code));
}

void rcProcess(int code)
{
    switch (code) {
    case DiamondsLack: return offerRecharge();
    case LimitReached: return toast(text("buy_limited"));
    case VipOnly: return showAlertDialog(refusalText(code), AlertBuyVip);
    default: return toast(refusalText(code));
    }
}

/// Whether a higher VIP level would let the player buy more of it.
bool isRaisedByVip(const ShopItem& goods)
{
    const Table<VipInfo>& levels = tables().m_vipInfoMap;
    // Entry 1 stands for the other levels here: only whether the goods are in its list matters,
    // not by how much the limit rises. At the highest level the answer is no, since there is
    // nothing left to climb to.
    const std::vector<SubItem>& raised = levels[1].buyShopAddition;
    return vipLevel() < levels.back().level && std::ranges::find(raised, goods.code, &SubItem::code) != raised.end();
}

Request purchase(int code, int amount)
{
    Request request("shop.buy");
    request.param("code", code).apply(grantRewards);
    // A single purchase goes out without an amount, so the parameter appears only from two on.
    if (amount > 1)
        request.param("amount", amount);
    return request;
}

// Uses nothing of the shop screen, so buy() can report through it as well. Buying the bag
// extension also refreshes the bag's limit, but only if that layer is there.
void reportPurchase(int code, const Reply& reply)
{
    if (!reply.ok())
        return rcProcess(reply.code());
    if (code != BagLayer::ExtensionCode)
        return toast(text("exchange_success"));
    if (const auto bag = hub().layer<BagLayer>("BagLayer"))
        bag->updateBagLimit();
    toast(text("extend_bag_success"));
}

void showPrice(Widget& row, const ShopItem& goods)
{
    row.show("price_0", !goods.isDiscounted());
    row.show("price_1", goods.isDiscounted());
    row.setText("nb_price_now_0", goods.unitPrice());
    row.setText("nb_price_old_1", goods.cny);
    row.setText("nb_price_now_1", goods.unitPrice());
}

} // namespace

void ShopPropLayer::onEnter()
{
    initType();
    // Starts as an empty array rather than null and drops the rows of an earlier visit, since
    // onOffers() only appends.
    m_rows = Json::arrayValue;
    loadLayout("ui_layout_shop/ui_layout_shop_prop.json", 1);
    m_ui->onTap("ui_img_title/ui_btn_return", onClickBack);
    m_ui->show("img_propTitle", m_kind == Kind::Prop);
    m_ui->show("img_vipShopTitle", m_kind == Kind::Vip);
    m_list = addList(*m_ui, {.panel = "Panel_Table",
                             .row = "pnl_cell",
                             .empty = "shop_sold_out",
                             .gap = RowGap,
                             .fill = std::bind_front(&ShopPropLayer::setCellData, this)});
    Request("shop.info").send(this, &ShopPropLayer::onOffers, OwnCodes);
}

void ShopPropLayer::onClickBack()
{
    hub().replaceLayer("ShopLayer");
}

void ShopPropLayer::onOffers(const Reply& reply)
{
    if (!reply.ok())
        return rcProcess(reply.code());
    for (const JsonView offer : reply.data()) {
        const ShopItem* goods = tables().m_shopItemMap.find(codeOf(offer));
        // Goods missing from the table are skipped, and the rest are split by VIP level: goods
        // with vip 3 pass only in the VIP shop, goods with vip 0 only outside it.
        if (goods && (goods->vip != 0) == (m_kind == Kind::Vip))
            appendTo(m_rows, offer.value());
    }
    // VIP goods keep the order in which the server sent them.
    if (m_kind == Kind::Prop)
        player().sort(m_rows, &DataManager::shopPropRule);
    m_list->reload(m_rows.size());
}

void ShopPropLayer::setCellData(Widget& row, int index)
{
    const ShopItem& goods = tables().m_shopItemMap[codeOf(JsonView(m_rows)[index])];
    showQualityName(row.label("ui_name"), goods.name, goods.qlty);
    row.show("pnl_vipLimit", m_kind == Kind::Vip);
    row.setText("pnl_vipLimit/atl_vip", vipText(goods.vip));
    // memo picks at most one corner mark: 2 shows the second and hides the others, and 0 shows
    // none.
    for (int mark = 1; mark <= CornerMarks; ++mark)
        row.show(fmt::format("ui_img_tag{}", mark), goods.memo == mark);
    showLimit(row, goods);
    showPrice(row, goods);
    showIcon(row, goods);
    row.onTap("ui_btn_buy", [this, code = goods.code] { onClickBuy(tables().m_shopItemMap[code]); });
    showBuyButton(row.button("ui_btn_buy"), goods);
}

// Greys the button with a reason, and a missing VIP level is named before a used-up limit. Goods
// limited for life are not tested for being sold out, as countPurchase() takes their row away with
// the last purchase.
void ShopPropLayer::showBuyButton(Button& buy, const ShopItem& goods) const
{
    const bool needsVip = vipLevel() < goods.vip;
    const bool soldOut = goods.limitType != ShopItem::ForLife && getRemainTimes(goods) == 0;
    showAllowed(buy, text("shop_buy"), needsVip ? text("shop_needs_vip", goods.vip) : soldOut ? text("shop_sold") : "");
}

void ShopPropLayer::showLimit(Widget& row, const ShopItem& goods) const
{
    const bool limited = goods.buyLimit != 0;
    row.show("Label_remain", limited && goods.limitType == ShopItem::PerDay);
    row.show("Label_remainLife", limited && goods.limitType == ShopItem::ForLife);
    row.show("ui_times", limited);
    row.show("lbl_unlimited", !limited);
    // Unlimited goods yield -1, so the hidden number is held at 0.
    row.setText("ui_times", std::max(getRemainTimes(goods), 0));
}

void ShopPropLayer::showIcon(Widget& row, const ShopItem& goods) const
{
    row.show("img_icon", isGiftPack(goods));
    // Plain goods show their one reward as the icon, or nothing when they have none.
    if (!isGiftPack(goods))
        return row.mount("icon_node", goods.rewards.empty() ? nullptr : PublicUtility::showReward(goods.rewards[0]));

    const auto pack = make<IrregularButton>("icon/" + goods.icon);
    pack->setName(fmt::format("pack_{}", goods.code));
    pack->enableCheckAlpha(false);
    pack->m_tableGuard = m_list;
    // Tapping the picture of a pack opens the same pop-up as its buy button, but without the limit
    // checks of onClickBuy(); buyItem() still makes them before a purchase.
    pack->addBtnEvent([code = goods.code](IrregularButton&) { onClickIcon(code); });
    row.mount("icon_node", pack);
    row.image("img_icon").setPicture(qualityBorder(goods.qlty));
}

// How many more the player may buy, or Unlimited. With a limit of 5 at the player's VIP level and
// 3 bought, 2 remain; with 7 bought the result is 0, not -2, which keeps it apart from Unlimited.
int ShopPropLayer::getRemainTimes(const ShopItem& goods) const
{
    if (goods.buyLimit == 0)
        return Unlimited;
    const int bought = JsonView(m_rows)[indexOfCode(m_rows, goods.code)]["buyTimes"].asInt();
    return std::max(goods.limitFor(tables().m_vipInfoMap[vipLevel()]) - bought, 0);
}

// Tests VIP level, limit and money in that order and tells the player about the first that fails.
// The limit test leaves out goods limited for life, as the button does.
bool ShopPropLayer::checkCanBuy(const ShopItem& goods, std::int64_t price) const
{
    if (vipLevel() < goods.vip) {
        // A player without any VIP level gets the general refusal, others the level they need.
        showAlertDialog(vipLevel() == 0 ? refusalText(VipOnly) : text("vipPropNeedVip", goods.vip), AlertBuyVip);
        return false;
    }
    if (goods.limitType != ShopItem::ForLife && getRemainTimes(goods) == 0) {
        // Where a higher VIP level raises the limit, the player is offered VIP instead of just
        // being told that the limit is reached.
        if (m_kind == Kind::Prop && isRaisedByVip(goods))
            showAlertDialog(text("buy_days_limited", "\n"), AlertBuyVip);
        else
            toast(text("buy_limited"));
        return false;
    }
    return checkCny(price);
}

void ShopPropLayer::onClickBuy(const ShopItem& goods)
{
    // Price 0 leaves the money to buyItem(), because the amount is not known yet.
    if (!checkCanBuy(goods, 0))
        return;
    const int remaining = getRemainTimes(goods);
    // With one left there is no quantity to choose, so the purchase is made without a pop-up.
    // Unlimited goods have -1 here and go on to the quantity pop-up.
    if (goods.batch != 0 && remaining == 1)
        buyItem(goods.code, 1);
    else if (goods.batch != 0)
        scenes().pushScene("SellBooksTips",
                           Value::array(QuantityMode::Buy, goods.unitPrice(), std::to_string(goods.code), remaining));
    else if (isGiftPack(goods))
        onClickIcon(goods.code);
    else
        showAlertDialog(formatText(goods.desc, goods.unitPrice(), static_cast<int>(goods.rewards.size())),
                        AlertOkCancel, purchaseConfirmed(goods.code), Value::array(PopResultShop, PopResultClosed),
                        goods.rewards.empty() ? nullptr : PublicUtility::showReward(goods.rewards[0], false));
}

// Takes the answer of a pop-up, in which the second element is the action and the third the code
// as text. [PopResultShop, 222, code] buys one; a quantity answer carries its amount in the fourth
// element.
void ShopPropLayer::onPopBack(const Value& result)
{
    const int code = toInt(result[2].asString());
    if (result[1] == PurchaseConfirmed)
        buyItem(code, 1);
    else if (result[1] == QuantityMode::Buy)
        buyItem(code, result[3].asInt());
}

void ShopPropLayer::buyItem(int code, int amount)
{
    const ShopItem* goods = tables().m_shopItemMap.find(code);
    // Checked again with the full price, since the pop-up may have changed the amount. The product
    // is taken in 64 bits: 50000 * 50000 is 2.5 billion and would overflow a 32-bit int.
    if (!goods || amount < 1 || !checkCanBuy(*goods, std::int64_t{goods->unitPrice()} * amount))
        return;
    const auto onReply = [this, code, amount](const Reply& reply) {
        reportPurchase(code, reply);
        // The rows and the list are touched only while the screen is on stage; the outcome is
        // reported either way.
        if (reply.ok() && isOnStage())
            countPurchase(tables().m_shopItemMap[code], amount);
    };
    purchase(code, amount).send(this, onReply, OwnCodes);
}

// Buys without the rows of this screen: it makes no limit or money check of its own and counts
// nothing, so the server's reply decides.
void ShopPropLayer::buy(const std::string& code, int amount)
{
    purchase(toInt(code), amount).send(std::bind_front(reportPurchase, toInt(code)), OwnCodes);
}

void ShopPropLayer::countPurchase(const ShopItem& goods, int amount)
{
    const int index = indexOfCode(m_rows, goods.code);
    if (index < 0)
        return;
    // Compared before buyTimes is raised. With 2 left for life and 2 bought the row goes; with 3
    // left it stays and buyTimes grows by 2. Goods with a daily limit keep their row and show as
    // sold out.
    if (goods.limitType == ShopItem::ForLife && getRemainTimes(goods) == amount)
        m_rows = removeJsonByIndex(m_rows, index);
    else
        memberOf(m_rows[index], "buyTimes") = JsonView(m_rows)[index]["buyTimes"].asInt() + amount;
    m_list->refresh(m_rows.size());
}

} // namespace qen
