// The two pages of item swaps. Each offer turns up to three costs into one reward, perhaps only so often.
#pragma once

#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "shop/activity/MainSceneSubLayer.h"

namespace qen {

class ActivityChangeLayer : public MainSceneSubLayer {
protected:
    enum class SwapType { TradeIn = 1, Bargain = 2 };

    virtual SwapType initType() const { return SwapType::TradeIn; }

private:
    void onEnter() override;

    /// Sends a service of the swaps with its one parameter; the reply comes back to onHttpRespone.
    void httpRequest(const std::string& service, std::string_view key, int value,
                     std::function<void(JsonView data)> change = {});
    void onHttpRespone(std::string_view service, const Reply& reply);
    void onOffers(JsonView data);
    void showOffer(Widget& row, JsonView offer);
    void call_clickChanage(int code);
    void onSwapped(const Reply& reply);

    std::shared_ptr<ListView> m_list;
    /// Each with its "code" and "buyTimes".
    Json::Value m_offers;
    /// The code of the offer whose swap is under way.
    int m_selected = -1;
};

class ActivityChangeBuyLayer : public ActivityChangeLayer {
    SwapType initType() const override { return SwapType::Bargain; }
};

} // namespace qen
