// The diamond packs. A tap places an order with the server and hands it to the host's payment; when the host reports
// back, the server is asked until it confirms. The argument may name the layer to return to.
#pragma once

#include "common_widget/list/ListView.h"
#include "shop/ShopScreen.h"
#include "shop/recharge/OrderPoll.h"

namespace qen {

class ShopRechargeLayer : public ShopScreen, public PaymentListener, public CachesData {
public:
    void checkOrder(const std::string& orderId) override;
    void clearData() override { m_poll = nullptr; }

private:
    void onEnter() override;

    void onBack();
    static void onDetail();
    static void onRecharge(int code);
    void requestInfo();
    /// Answers "recharge.info" and "vip.info".
    void onHttpRespone(std::string_view service, const Reply& reply);
    void setCellData(Widget& row, int index) const;
    void onPaid();

    /// Each is {"code", "first"}.
    Json::Value m_packs;
    std::shared_ptr<ListView> m_list;
    std::shared_ptr<OrderPoll> m_poll;
};

} // namespace qen
