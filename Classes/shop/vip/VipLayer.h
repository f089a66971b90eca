// The twelve VIP levels, a page each: its privileges and its gift. The argument may name the layer to return to.
#pragma once

#include "common_widget/pager/ScrollView.h"
#include "core/Request.h"
#include "shop/ShopScreen.h"

#include <set>

namespace qen {

class VipLayer : public ShopScreen, private ScrollViewDelegate {
private:
    void onEnter() override;
    void onCreateCell(int index, Node& page) override { onUpdateCell(index, page); }
    void onUpdateCell(int index, Node& page) override;
    void onScrollEnd(int index, Node& page) override;

    void addPager();
    void onInfo(const Reply& reply);
    void resetData();
    void onBuy();
    int shownLevel() const { return m_pageIndex + 1; }

    int m_pageIndex = 0;
    /// The levels whose gift the player has.
    std::set<int> m_giftsBought;
};

} // namespace qen
