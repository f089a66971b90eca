/*
 * Pages through the VIP levels and sells the gift of each. onEnter opens the page of the player's
 * own level and requests "vip.info", whose answer fills m_giftsBought and the progress panel. The
 * pager calls back to fill its pages and when a scroll ends. Page indexes count from 0 and levels
 * from 1; resetData redraws what lies outside the pages from the current index, the player's level
 * and the gifts bought.
 */
#include "shop/vip/VipLayer.h"

#include "common_widget/PlayerHead.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "shop/vip/VipPager.h"
#include "shop/vip/VipProgress.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qen {
namespace {

constexpr int PageWidth = 640;

void showGift(Widget& ui, const std::vector<SubItem>& gift)
{
    constexpr std::array Slots{"img_one", "img_two", "img_three", "img_four", "img_five"};
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        // A gift of three items fills the first three slots and hides the other two. Items beyond
        // the fifth are not shown.
        ui.show(Slots[i], i < gift.size());
        ui.mount(Slots[i], i < gift.size() ? PublicUtility::showReward(gift[i]) : nullptr);
    }
}

} // namespace

void VipLayer::onEnter()
{
    // The clamp keeps the index within the pages: VIP 0 opens page 0, like VIP 1, and VIP 12 opens
    // page 11.
    m_pageIndex = std::clamp(player().attribute("vip").asInt(), 1, PageCount) - 1;
    // onInfo only adds to this set, so what an earlier entry left has to be cleared here.
    m_giftsBought.clear();
    m_lbl = {};
    loadLayout("all_ui_layout_res/ui_layout_vip.json");
    m_ui->onTap("btn_return", [this] { onBack(); });
    m_ui->onTap("btn_charge", onCharge);
    m_ui->onTap("btn_buy", [this] { onBuy(); });
    addPager();
    resetData();
    Request("vip.info").send(this, &VipLayer::onInfo);
}

void VipLayer::addPager()
{
    Node& area = m_ui->node("img_scroll");
    // ScrollViewDelegate is a private base, so the cast to it works only inside this class.
    const auto pager = area.add<VipScrollView>(static_cast<ScrollViewDelegate&>(*this), PageCount);
    pager->setTouchPriority(BehindArrows);
    pager->enbleScale(false);
    pager->enableClip(true);
    pager->setViewSize(area.size(), PageWidth);
    pager->goToCellForIndexWithoutAnim(m_pageIndex);
    m_pager = pager;
    m_ui->onTap("btn_left", [this] { onClickLeft(); });
    m_ui->onTap("btn_right", [this] { onClickRight(); });
    m_ui->playTimeline("left");
    m_ui->playTimeline("right");
}

void VipLayer::onBack()
{
    returnToCaller("HomeLayer");
}

void VipLayer::onCharge()
{
    hub().replaceLayer("ShopRechargeLayer");
}

void VipLayer::onClickLeft()
{
    m_pager->turnPrePage();
}

void VipLayer::onClickRight()
{
    m_pager->turnNextPage();
}

void VipLayer::onUpdateCell(int index, Node& page)
{
    const WidgetPtr card = m_ui->widget("pnl_card").clone();
    centerAt(*card, {0, 0});
    card->setText("atl_level", vipText(index + 1));
    Node& box = card->node("img_cell");
    // A reference into m_lbl, so that the text made below is kept and used again when this page is
    // next updated. at() throws for an index outside 0 to 11.
    std::shared_ptr<MultiColoredTTF>& privileges = m_lbl.at(index);
    if (!privileges)
        privileges = VipTableLayer::makeText(tables().m_vipInfoMap[index + 1].desc, box.size().width);
    box.add<VipTableLayer>(privileges, box.size());
    // Clears the card of an earlier update, which would otherwise stay beneath the new one.
    page.removeAllChildren();
    page.addChild(card);
}

void VipLayer::onScrollEnd(int index, Node& /*page*/)
{
    // Stores the new index and compares the old one, so a scroll that settles on the same page
    // redraws nothing.
    if (std::exchange(m_pageIndex, index) != index)
        resetData();
}

void VipLayer::onInfo(const Reply& reply)
{
    for (const JsonView gift : reply.data()["buyGiftInfo"])
        if (gift["buy"].asBool())
            m_giftsBought.insert(gift["level"].asInt());
    showVipProgress(*m_ui, "pnl_top", reply.data());
    resetData();
}

void VipLayer::resetData()
{
    m_ui->show("pnl_leftArrow", m_pageIndex > 0);
    m_ui->show("pnl_rightArrow", m_pageIndex < PageCount - 1);

    const VipInfo& shown = tables().m_vipInfoMap[shownLevel()];
    m_ui->setText("atl_all", vipText(shownLevel()));
    m_ui->setText("lbl_btmTips", text("vip_canbuy", shownLevel()));
    m_ui->setText("atl_oriPrice", shown.giftOrigPrice);
    m_ui->setText("atl_nowPrice", shown.giftNowPrice);
    showGift(*m_ui, shown.gift);

    // Until "vip.info" is answered the set is empty, and a gift already bought looks unbought.
    const bool bought = m_giftsBought.contains(shownLevel());
    m_ui->show("img_hasBuyed", bought);
    const bool reached = shownLevel() <= player().attribute("vip").asInt();
    Button& buy = m_ui->button("btn_buy");
    // Bought is tested first, so the reason about the level appears only for gifts not yet owned.
    // A player at VIP 3 who views level 5 is told that level 5 is needed.
    showAllowed(buy, text("shop_buy"),
                bought     ? text("vip_gift_bought")
                : !reached ? text("shop_needs_vip", shownLevel())
                           : "");
    // The button is active only for an unbought gift of a level reached, which is why onBuy checks
    // nothing but the price.
    buy.setActive(!bought && reached);
}

void VipLayer::onBuy()
{
    // Copied before the request, as the player may turn the page before the answer comes. The gift
    // is then still recorded under the level bought, while resetData redraws the page now shown.
    const int level = shownLevel();
    if (!checkCny(tables().m_vipInfoMap[level].giftNowPrice))
        return;
    const auto onBought = [this, level](const Reply& reply) {
        if (!reply.ok())
            return;
        PublicUtility::showRewardsAnim(reply.data()["rewards"]);
        m_giftsBought.insert(level);
        resetData();
    };
    Request("vip.buyGift").param("level", level).paramsFirst().apply(grantRewards).send(this, onBought, OwnCodes);
}

} // namespace qen
