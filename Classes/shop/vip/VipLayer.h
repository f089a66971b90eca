// The twelve VIP levels, a page each: its privileges and its gift. The argument may name the layer to return to.
#pragma once

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/pager/ScrollView.h"
#include "core/Request.h"
#include "shop/ShopScreen.h"

#include <array>
#include <set>

namespace qen {

class VipLayer : public ShopScreen, private ScrollViewDelegate {
private:
    void onEnter() override;
    void onCreateCell(int index, Node& page) override { onUpdateCell(index, page); }
    void onUpdateCell(int index, Node& page) override;
    void onScrollEnd(int index, Node& page) override;

    static constexpr int PageCount = 12;

    void addPager();
    void onBack();
    static void onCharge();
    void onClickLeft();
    void onClickRight();
    void onInfo(const Reply& reply);
    void resetData();
    void onBuy();
    int getPageIndex() const { return m_pageIndex; }
    int shownLevel() const { return getPageIndex() + 1; }

    int m_pageIndex = 0;
    /// Each level's privileges, made when its page first comes into view after an entry.
    std::array<std::shared_ptr<MultiColoredTTF>, PageCount> m_lbl;
    std::shared_ptr<ScrollView> m_pager;
    /// The levels whose gift the player has.
    std::set<int> m_giftsBought;
};

} // namespace qen
