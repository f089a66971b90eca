// The secret shop: a few offers for glitter, each sold once, until the countdown or a refresh deals new ones.
#pragma once

#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "shop/Countdown.h"
#include "shop/ShopScreen.h"

#include <optional>

namespace qen {

class ShopBlackLayer : public ShopScreen {
private:
    void onEnter() override;
    void initUI();
    static void onBack();

    void requestOffers();
    void requestRefreshPrice();
    void onOffers(const Reply& reply);
    void showOffers(JsonView offers);
    void setCellData(Widget& row, int index);
    void resetData();

    void onCountDown();
    void onRefresh();
    void onRefreshed(const Reply& reply);
    void onExchange(int code, int price);
    void onExchanged(int code, const Reply& reply);

    /// Each is {"code", "type", "memo", "consume", "buyed"}.
    Json::Value m_offers;
    Countdown m_untilRenewal;
    std::optional<int> m_refreshPrice;
    std::shared_ptr<ListView> m_list;
};

} // namespace qen
