// The draw shop: three panels that go round, for equipment, for skill books, and for the draws with cheers and coins.
// The draw itself happens in ShopLotteryLayer_Ani.
#pragma once

#include "common_widget/pager/ScrollView.h"
#include "core/Request.h"
#include "shop/Countdown.h"
#include "shop/ShopScreen.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qen {

class ShopLotteryLayer : public ShopScreen, private ScrollViewDelegate {
private:
    /// Where the player stands with the single draw of a diamond panel.
    struct Standing {
        Countdown untilFree;
        int drawsBeforePrize = 0;
    };

    void onEnter() override;
    void onCreateCell(int index, Node& page) override { onUpdateCell(index, page); }
    void onUpdateCell(int index, Node& page) override;
    void onScrollEnd(int index, Node& page) override;

    void initUI();
    static void onBack();
    void addPager();
    void onClickLeft();
    void onClickRight();
    void wireDraw(const std::string& button, const std::string& price, int code);
    /// A draw that the player cannot pay for is greyed and says what is missing; a tap still explains.
    void showDrawButtons();
    void showPanel(int panel);
    void getDataFromServer();
    void onInfo(const Reply& reply);
    /// Shows where the player stands with the draws of the panel shown.
    void resetData();
    void checkNow();
    /// The single draw of a diamond panel whose countdown has run out costs nothing.
    bool isFreeNow(bool isTen) const;
    /// Whether the player may make that draw; says what is missing when not.
    bool checkEnough(int code, bool isTen) const;
    void clickOne(int code);
    void clickTen(int code);
    void startDraw(int code, bool isTen);

    int m_panel = 0;
    /// Of every panel, from the last "lottery.info".
    Json::Value m_infos;
    /// Of the panel shown. None until the server has answered, and none for the last panel.
    std::optional<Standing> m_standing;
    /// Once an entry the shop turns to a free skill-book draw by itself.
    bool m_switchedOnce = false;
    std::shared_ptr<ScrollView> m_pager;
    /// Each draw button by name, with its draw's code.
    std::vector<std::pair<std::string, int>> m_draws;
};

} // namespace qen
