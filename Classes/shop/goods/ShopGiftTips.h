// Shows what is in a gift pack and asks whether to buy it. Its argument is [goods code]; it closes with
// purchaseConfirmed(code), or with [PopResultShop, PopResultClosed].
#pragma once

#include "core/screen/GameLayer.h"

#include <string>

namespace qen {

constexpr int PurchaseConfirmed = 222;

inline Value purchaseConfirmed(int code)
{
    return Value::array(PopResultShop, PurchaseConfirmed, std::to_string(code));
}

class ShopGiftTips : public Tips {
private:
    void onEnter() override;
    void onBuy();

    int m_code = 0;
};

} // namespace qen
