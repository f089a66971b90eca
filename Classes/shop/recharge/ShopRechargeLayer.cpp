/*
 * Lists the diamond packs and follows a purchase from the tap to the credit. A tap fetches an
 * order id, which is remembered before the host's payment is called; checkOrder later marks the
 * order as reported and starts a poll, and checkPaidOrders starts polls for remembered orders that
 * have none running. The polls are held in m_polls by order id. Either final answer, paid or
 * refused, makes PaidOrders forget the order.
 */
#include "shop/recharge/ShopRechargeLayer.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/platform/GamePlatform.h"
#include "core/platform/LoginData.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/io/Log.h"
#include "shop/recharge/PaidOrders.h"
#include "shop/vip/VipProgress.h"

#include <fmt/core.h>

namespace qen {
namespace {

constexpr float RowGap = 6;

void onGetOrderId(int code, const Reply& reply)
{
    const Recharge& pack = tables().m_rechargeMap[code];
    const JsonView hero = player().section("attribute");
    const std::string orderId = reply.data()["orderId"].asString();
    // Before the money moves: were the game killed once it has, the next login still asks for the diamonds.
    if (!orderId.empty())
        PaidOrders::remember(orderId, code);
    // The last argument is seven fields joined by semicolons. They carry no names, so their order
    // is what tells them apart: the order id comes first, and the month card mark, 1 or 0, last.
    GamePlatform::pay(pack.code, pack.rmb, pack.name,
                      fmt::format("{};{};{};{};{};{};{}", orderId, reply.data()["extinfo"].asString(),
                                  GamePlatform::serverId(game().gameEntry().areaId), hero["cny"].asInt(),
                                  hero["vip"].asInt(), hero["level"].asInt(), pack.isMonthCard() ? 1 : 0));
}

void requestOrderId(int code)
{
    // The body itself stays out of the log: it holds the session id.
    Log::info("Request server pay order : {}", code);
    Request::post(LoginData::getInstance().getDMGame(), LoginData::getOrderPostData(code))
        .send(std::bind_front(onGetOrderId, code));
}

} // namespace

void ShopRechargeLayer::onEnter()
{
    loadLayout("ui_layout_shop/ui_layout_shop_charge.json", 1);
    m_ui->onTap("btn_return", [this] { onBack(); });
    m_ui->onTap("btn_detail", onDetail);
    m_list = addList(*m_ui, {.panel = "pnl_table",
                             .row = "pnl_cell",
                             .empty = "shop_sold_out",
                             .gap = RowGap,
                             .fill = std::bind_front(&ShopRechargeLayer::setCellData, this)});
    requestInfo();
}

void ShopRechargeLayer::onBack()
{
    returnToCaller("ShopLayer");
}

void ShopRechargeLayer::onDetail()
{
    hub().replaceLayer("VipLayer", "ShopRechargeLayer");
}

void ShopRechargeLayer::onRecharge(int code)
{
    requestOrderId(code);
}

void ShopRechargeLayer::requestInfo()
{
    // Both answers go to one handler, with the service name bound in front to tell them apart.
    // They may arrive in either order, as each updates its own part of the screen.
    for (const char* service : {"recharge.info", "vip.info"})
        Request(service).send(this, std::bind_front(&ShopRechargeLayer::onHttpRespone, this, service), OwnCodes);
}

void ShopRechargeLayer::onHttpRespone(std::string_view service, const Reply& reply)
{
    if (!reply.ok())
        return toast(refusalText(reply.code()));
    if (service == "recharge.info") {
        m_packs = reply.data().value();
        // Sorted before the reload, because setCellData finds a row's pack by its index in
        // m_packs.
        player().sort(m_packs, &DataManager::rechargeSortRule);
        m_list->reload(JsonView(m_packs).size());
    } else {
        showVipProgress(*m_ui, "pnl_notMax", reply.data());
    }
}

void ShopRechargeLayer::setCellData(Widget& row, int index) const
{
    const JsonView offer = JsonView(m_packs)[index];
    const Recharge& pack = tables().m_rechargeMap[codeOf(offer)];
    const bool isFirst = offer["first"].asBool();
    row.image("pnl_icon").setPicture("icon/" + pack.icon);
    row.setText("lbl_name", pack.name);
    // A month card shows its description in place of the bonus, and never the mark for a first
    // purchase.
    row.show("img_first", isFirst && !pack.isMonthCard());
    row.show("Image_zeng", !pack.isMonthCard());
    row.show("lbl_give", !pack.isMonthCard());
    row.show("lbl_give2", pack.isMonthCard());
    row.setText("lbl_give", text("Activity_dia", pack.bonus(isFirst)));
    row.setText("lbl_give2", pack.desc);
    row.setText("atl_rmb", pack.rmb);
    // The code is copied and onRecharge is static, so a tap depends on neither the row's data nor
    // the layer.
    row.onTap("btn_charge", [code = pack.code] { onRecharge(code); });
}

void ShopRechargeLayer::checkOrder(const std::string& orderId)
{
    // Without an order there is nothing to ask the server about.
    if (orderId.empty())
        return Log::warning("a payment has finished without an order id");
    // Marking the order as reported also keeps it from going stale, however long the next login
    // takes.
    PaidOrders::reported(orderId, GamePlatform::getLastPayID());
    // A payment reported while nobody is logged in waits for the next login.
    if (!player().isNUll())
        poll(orderId);
}

void ShopRechargeLayer::checkPaidOrders()
{
    // Finished polls go first, so that an order whose poll gave up after its 60 requests gets a
    // new one below, while an order still being polled is not asked about twice.
    std::erase_if(m_polls, [](const auto& entry) { return entry.second->isDone(); });
    for (const PaidOrders::Order& order : PaidOrders::ofHero()) {
        if (!m_polls.contains(order.id))
            poll(order.id);
    }
}

void ShopRechargeLayer::poll(const std::string& orderId)
{
    // The id is captured by copy, since the answer comes long after the caller's string may be
    // gone; checkPaidOrders passes one from a temporary list.
    const auto forget = [orderId] {
        Log::warning("the server has refused order {}", orderId);
        PaidOrders::forget(orderId);
    };
    // An earlier poll under the same id is replaced, so a new report from the host starts again
    // with the full number of requests.
    m_polls[orderId] = make<OrderPoll>(
        orderId, [this, orderId] { onPaid(orderId); }, forget);
}

void ShopRechargeLayer::onPaid(const std::string& orderId)
{
    Log::info("check PayID : {}", GamePlatform::getLastPayID());
    // The pack of this order, which after a restart need not be the one paid last.
    const int code = PaidOrders::find(orderId).value_or(PaidOrders::Order{.pack = GamePlatform::getLastPayID()}).pack;
    // Must come after the lookup above, which needs the record to name the right pack.
    PaidOrders::forget(orderId);
    showAlertDialog(text("Successful_recharge_1", tables().m_rechargeMap[code].name), AlertOk);
    // The confirmation can arrive while another screen is shown; the packs are then requested by
    // the next onEnter instead.
    if (isOnStage())
        requestInfo();
}

} // namespace qen
