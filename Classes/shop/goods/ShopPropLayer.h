// The prop shop and its twin for VIPs: goods for diamonds, with discounts, limits and gift packs.
#pragma once

#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "growth/bag/BagLayer.h"
#include "shop/ShopScreen.h"

namespace qen {

struct ShopItem;

class ShopPropLayer : public ShopScreen, public PropShop {
public:
    /// Buys without any check, whichever layer is shown, and leaves the rows alone.
    void buy(const std::string& code, int amount) override;

protected:
    enum class Kind { Prop, Vip };

    virtual void initType() { m_kind = Kind::Prop; }

    Kind m_kind = Kind::Prop;

private:
    void onEnter() override;
    void onPopBack(const Value& result) override;

    static void onClickBack();
    void onOffers(const Reply& reply);
    void setCellData(Widget& row, int index);
    void showLimit(Widget& row, const ShopItem& goods) const;
    void showBuyButton(Button& buy, const ShopItem& goods) const;
    void showIcon(Widget& row, const ShopItem& goods) const;

    void onClickBuy(const ShopItem& goods);
    void buyItem(int code, int amount);
    void countPurchase(const ShopItem& goods, int amount);
    /// When the answer is no, the player has been told why.
    bool checkCanBuy(const ShopItem& goods, std::int64_t price) const;
    /// -1 for goods without a limit.
    int getRemainTimes(const ShopItem& goods) const;

    /// Each is {"code", "buyTimes"}.
    Json::Value m_rows;
    std::shared_ptr<ListView> m_list;
};

class ShopPropVipLayer : public ShopPropLayer {
private:
    void initType() override { m_kind = Kind::Vip; }
};

} // namespace qen
