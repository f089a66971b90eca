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

    void onOffers(const Reply& reply);
    void showOffer(Widget& row, JsonView offer);
    void call_clickChanage(int code);
    void onSwapped(int code, const Reply& reply);

    std::shared_ptr<ListView> m_list;
    /// Each with its "code" and "buyTimes".
    Json::Value m_offers;
};

class ActivityChangeBuyLayer : public ActivityChangeLayer {
    SwapType initType() const override { return SwapType::Bargain; }
};

} // namespace qen
