// The night market: a ring of stalls, one for each shop that the hero may enter.
#pragma once

#include "common_widget/IrregularButton.h"
#include "common_widget/pager/CircleScrollView.h"
#include "shop/ShopScreen.h"

namespace qen {

class ShopLayer : public ShopScreen, private CircleScrollViewDelegate {
private:
    void onEnter() override;
    void onExit() override;
    void onScrollEnd(int index, Node& cell) override;
    void onUpdateCell(int index, Node& cell, float depth) override;

    void addRing();
    void updateData();
    static void onReturn();

    /// In the ring's order. Each is tagged with its place among all entrances, closed ones included.
    std::vector<std::shared_ptr<IrregularButton>> m_entrances;
};

} // namespace qen
