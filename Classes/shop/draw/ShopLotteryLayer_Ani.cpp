/*
 * Sends a draw request as soon as the screen opens, plays the reveal and then offers single and
 * ten-draws of the same kind. Each request goes through getDataFromServer(), which clears the old
 * result, readies a new DrawReveal and locks the screen. A good reply keeps the lock until the
 * reveal calls showResult(), while a refusal lifts it and opens a dialog. The count of draws
 * before the prize is carried along locally and fetched again only when it has run out.
 */
#include "shop/draw/ShopLotteryLayer_Ani.h"

#include "common_widget/item/Quality.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/Items.h"

namespace qen {
namespace {

// Reply codes of "lottery.reward" that get a text or offer of their own. They hold for this
// request only: the goods shop has 906 for a lack of diamonds.
enum Refusal { DiamondsLack = 901, CoinsLack = 902, CheersLack = 903, BagFull = 910 };

void showRefusal(int code)
{
    switch (code) {
    case DiamondsLack: return offerRecharge();
    case CoinsLack: return showAlertDialog(text("coins_not_enough"), AlertOkCancel);
    case CheersLack: return showAlertDialog(text("fsp_not_enough"), AlertOkCancel);
    case BagFull: return showAlertDialog(text("bagLack"), AlertOkCancel);
    default: return showAlertDialog(refusalText(code), AlertOkCancel);
    }
}

} // namespace

void ShopLotteryLayer_Ani::onEnter()
{
    // The way back from the recharge page brings no draw with it, and must not make one.
    if (!enterArg().isArray())
        return scheduleOnce(0, [] { hub().replaceLayer("ShopLotteryLayer"); });

    m_index = drawIndexOf(enterArg()[0].asInt());
    m_drawsBeforePrize = enterArg()[2].asInt();
    loadLayout("ui_layout_shop/ui_layout_shop_lottery_ani.json");
    initUI();
    getDataFromServer(enterArg()[1].asInt() != 0);
}

void ShopLotteryLayer_Ani::initUI()
{
    m_ui->onTap("ui_btn_return", onBack);
    m_ui->onTap("ui_btn_buyOne", [this] { onBuyOne(); });
    m_ui->onTap("ui_btn_buyTen", [this] { onBuyTen(); });
    m_ui->onTap("ui_btn_buyTenMore", [this] { onBuyTen(); });
    for (const auto& [name, code] :
         {std::pair("price_one", kind().single), {"price_ten", kind().ten}, {"price_tenMore", kind().ten}}) {
        m_ui->widget(name).image("img_currency").setPicture(kind().currencyPicture);
        m_ui->widget(name).setText("lbl_price", drawPrice(code));
    }
}

void ShopLotteryLayer_Ani::onBack()
{
    hub().replaceLayer("ShopLotteryLayer");
}

void ShopLotteryLayer_Ani::onBuyOne()
{
    drawAgain(false);
}

void ShopLotteryLayer_Ani::onBuyTen()
{
    drawAgain(true);
}

void ShopLotteryLayer_Ani::drawAgain(bool isTen)
{
    // Goes by the price alone, since the argument brings no countdown and this screen cannot tell
    // whether a draw is free.
    if (checkEnough(isTen ? kind().ten : kind().single))
        getDataFromServer(isTen);
}

// Shows or hides a result panel, depending on `shown`. Hiding is immediate; only showing fades.
void ShopLotteryLayer_Ani::hidePanel(ResultPanel which, bool shown)
{
    const std::string_view panel = which == OnePrize ? "Panel_lotteryOne" : "Panel_lotteryTen";
    constexpr float FadeTime = 0.3F;
    m_ui->show(panel, shown);
    if (shown)
        m_ui->node(panel).runAction(fadeIn(FadeTime));
}

void ShopLotteryLayer_Ani::clearIconNode()
{
    Node& stage = m_ui->node("pnl_stage");
    stage.removeAllChildren();
    // The ring's centre is the place of the button for ten more, so ten prizes gather round it.
    // The reveal has to exist before the request is sent, because the reply plays it.
    m_reveal = stage.add<DrawReveal>(m_ui->node("ui_btn_buyTenMore").position());
}

void ShopLotteryLayer_Ani::getDataFromServer(bool isTen)
{
    hidePanel(OnePrize, false);
    hidePanel(TenPrizes, false);
    m_ui->hide("pnl_btmTips");
    clearIconNode();
    setLocked(true);

    Request("lottery.reward")
        .param("code", isTen ? kind().ten : kind().single)
        .apply(grantRewards)
        .onFailure([this](const Reply&) { setLocked(false); })
        .send(this, std::bind_front(&ShopLotteryLayer_Ani::onHttpRequestCompleted, this, isTen), OwnCodes);
}

void ShopLotteryLayer_Ani::onHttpRequestCompleted(bool isTen, const Reply& reply)
{
    // Success keeps the lock through the whole reveal, so the player can neither leave nor draw
    // again before showResult().
    setLocked(reply.ok());
    if (!reply.ok())
        return showRefusal(reply.code());

    const JsonView rewards = reply.data()["rewards"];
    showRewardName(m_ui->label("lbl_prize"), typeOf(rewards[0]), codeOf(rewards[0]));
    m_reveal->play(rewards, isTen, [this, isTen] { showResult(isTen); });
    // Only single draws move the count; a ten-draw leaves m_drawsBeforePrize as it was.
    if (!isTen && kind().hasGuarantee())
        countSingleDraw();
}

// Brings the guarantee text up to date while its panel is still hidden. With 3 draws to go before
// this one, it shows 2; with 0, this draw was the due one and the server is asked.
void ShopLotteryLayer_Ani::countSingleDraw()
{
    const auto show = [this](int drawsBeforePrize) {
        m_drawsBeforePrize = drawsBeforePrize;
        showGuarantee(m_ui->widget("pnl_btmTips"), kind(), drawsBeforePrize);
    };
    if (m_drawsBeforePrize > 0)
        return show(m_drawsBeforePrize - 1);

    // That was the prize, and only the server knows when the next one is due.
    const auto onHttpRequestInfoCompleted = [this, show](const Reply& reply) {
        // Only kinds with a guarantee get here, and their m_index is also their panel's place in
        // lotteryInfos.
        if (reply.ok())
            show(reply.data()["lotteryInfos"][m_index]["remainTimes"].asInt());
    };
    Request("lottery.info").send(this, onHttpRequestInfoCompleted, OwnCodes);
}

void ShopLotteryLayer_Ani::showResult(bool isTen)
{
    hidePanel(isTen ? TenPrizes : OnePrize, true);
    m_ui->show("pnl_btmTips", !isTen && kind().hasGuarantee());
    setLocked(false);
}

void ShopLotteryLayer_Ani::setLocked(bool locked)
{
    m_ui->show("pnl_mask", locked);
    m_ui->show("ui_btn_return", !locked);
}

} // namespace qen
