/*
 * Shows the ticket's daily present with either a claim or a buy button. The info reply sets the
 * remaining days and whether today's present is open, and updateData() derives the whole state of
 * the page from them. A successful claim only closes the day; the remaining days stay as the
 * server last gave them.
 */
#include "shop/activity/VipReward.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "shop/activity/EventParts.h"

namespace qen {

void VipReward::onEnter()
{
    m_ui = addEventLayout(*this, "vipReward");
    m_ui->onTap("ui_btn_accept", [this] { onAccept(); });
    m_ui->onTap("ui_btn_buy", onBuy);
    m_ui->playTimeline("idle");
    mountRewards(*m_ui, "pnl_reward%d", parseItems(tables().setting("monthCardMarkRewards")));
    Request("activity.monthcardmark.info").send(this, &VipReward::onInfo);
}

void VipReward::onInfo(const Reply& reply)
{
    m_daysLeft = reply.data()["remain"].asInt();
    m_isOpen = reply.data()["enable"].asBool();
    updateData();
}

void VipReward::updateData()
{
    // Exactly one of the two buttons is visible, whatever m_isOpen says.
    const bool hasTicket = m_daysLeft > 0;
    m_ui->setText("ui_txt_day_left", hasTicket ? text("card_mark_left", m_daysLeft) : text("has_not_buy_card"));
    m_ui->show("ui_btn_buy", !hasTicket);
    m_ui->show("ui_btn_accept", hasTicket);
    Button& accept = m_ui->button("ui_btn_accept");
    showAllowed(accept, text("event_claim"), m_isOpen ? "" : text("event_claimed"));
    // After a claim the button stays in view with the claimed text but no longer reacts.
    accept.setActive(m_isOpen);
}

void VipReward::onAccept()
{
    const auto accept = [](JsonView data) {
        grantRewards(data);
        game().minusActivityFocus("monthcard");
    };
    // OwnCodes goes with the ok() test in onAccepted(), which handles refusals itself and so must
    // not treat every reply as a grant.
    Request("activity.monthcardmark.accept").apply(accept).send(this, &VipReward::onAccepted, OwnCodes);
}

void VipReward::onAccepted(const Reply& reply)
{
    if (!reply.ok())
        return showAlertDialog(refusalText(reply.code()), AlertOk);
    floatRewards(reply);
    m_isOpen = false;
    updateData();
}

void VipReward::onBuy()
{
    hub().replaceLayer("ShopRechargeLayer", hub().currentLayerName());
}

} // namespace qen
