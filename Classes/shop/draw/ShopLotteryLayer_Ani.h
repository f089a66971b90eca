// Makes a draw, reveals what it brought and offers to draw again. Its argument is [draw code, 1 for a ten-draw or 0,
// draws before the guaranteed prize].
#pragma once

#include "core/Request.h"
#include "shop/ShopScreen.h"
#include "shop/draw/DrawKind.h"
#include "shop/draw/DrawReveal.h"

namespace qen {

class ShopLotteryLayer_Ani : public ShopScreen {
private:
    void onEnter() override;

    enum ResultPanel { OnePrize = 1, TenPrizes = 2 };

    void initUI();
    static void onBack();
    void onBuyOne();
    void onBuyTen();
    void drawAgain(bool isTen);
    void hidePanel(ResultPanel which, bool shown);
    /// Ends the show of the last draw, prizes and all, and readies one for the next.
    void clearIconNode();
    void getDataFromServer(bool isTen);
    void onHttpRequestCompleted(bool isTen, const Reply& reply);
    void countSingleDraw();
    void showResult(bool isTen);
    /// While locked, nothing on the screen takes touches.
    void setLocked(bool locked);
    const DrawKind& kind() const { return DrawKinds[m_index]; }

    DrawIndex m_index = EquipmentDraw;
    int m_drawsBeforePrize = 0;
    std::shared_ptr<DrawReveal> m_reveal;
};

} // namespace qen
