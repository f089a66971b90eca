// The diamond packs. A tap places an order with the server and hands it to the host's payment; when the host reports
// back, the server is asked until it confirms. An order paid for is remembered until the server has credited or
// refused it, and asked about again at each login. The argument may name the layer to return to.
#pragma once

#include "common_widget/list/ListView.h"
#include "shop/ShopScreen.h"
#include "shop/recharge/OrderPoll.h"

#include <map>

namespace qen {

class ShopRechargeLayer : public ShopScreen, public PaymentListener, public CachesData {
public:
    void checkOrder(const std::string& orderId) override;
    void checkPaidOrders() override;
    void clearData() override { m_polls.clear(); }

private:
    void onEnter() override;

    void onBack();
    static void onDetail();
    static void onRecharge(int code);
    void requestInfo();
    /// Answers "recharge.info" and "vip.info".
    void onHttpRespone(std::string_view service, const Reply& reply);
    void setCellData(Widget& row, int index) const;
    void poll(const std::string& orderId);
    void onPaid(const std::string& orderId);

    /// Each is {"code", "first"}.
    Json::Value m_packs;
    std::shared_ptr<ListView> m_list;
    std::map<std::string, std::shared_ptr<OrderPoll>, std::less<>> m_polls;
};

} // namespace qen
