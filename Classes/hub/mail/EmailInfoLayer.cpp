/*
 * Shows one mail in a layout that is built on entry and dropped on exit. onEnter() finds the mail
 * in the stored list by its index, but from then on works with its id. The reply to "mail.read"
 * first replaces the stored entry and then fills the panel through onRead(). Which buttons show
 * depends on whether items still wait, and taking them switches the buttons over in place.
 */
#include "hub/mail/EmailInfoLayer.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/dialog/Alerts.h"
#include "data/Items.h"
#include "engine/ui/Layout.h"
#include "hub/mail/EmailLayer.h"

namespace qen {
namespace {

constexpr float SlideDistance = 200;
constexpr float FadeTime = 0.2F;

constexpr int NoSuchMail = 1201;
constexpr int AlreadyRead = 1202;
constexpr int NothingToTake = 1203;
constexpr int SomebodyElses = 1204;

void storeMail(JsonView mail)
{
    // The entry is looked up by id, as its position may have changed since the request was sent.
    // If it is gone, nothing is written.
    if (const int index = indexOfId(player().section("emailList"), idOf(mail)); index >= 0)
        player()["emailList"][index] = mail.value();
}

} // namespace

void EmailInfoLayer::onEnter()
{
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_email_one.json", 1);
    m_ui->onTap("ui_btn_return", [] { hub().replaceLayer("EmailLayer"); });
    m_ui->onTap("ui_btn_getReward", [this] { onTakeItems(); });
    m_ui->onTap("ui_btn_delete", [this] { onDelete(); });

    // Without an index in the argument this asks for entry -1. If no mail is found, no request is
    // sent and the letter is not filled.
    const JsonView mail = player().section("emailList")[enterArg()[0].asInt(-1)];
    if (mail.isNull())
        return;
    m_mailId = idOf(mail);
    m_title = enterArg()[1].asString();
    Request("mail.read").param("id", m_mailId).apply(storeMail).send(this, &EmailInfoLayer::onRead);
}

void EmailInfoLayer::onExit()
{
    MainSceneLayer::onExit();
    // onEnter() adds a new layout each time, so the old one must go or the two would lie on top of
    // each other.
    removeAllChildren();
    m_ui.reset();
}

void EmailInfoLayer::onRead(const Reply& reply)
{
    setEmailContent(reply.data());
    // The letter is filled before it is made visible, so the previous text does not flash up.
    Node& letter = m_ui->node("ui_panel_context");
    letter.setVisible(true);
    letter.runAction(fadeIn(FadeTime));
    slideIn(letter, 1, SlideDistance);
}

void EmailInfoLayer::setEmailContent(JsonView mail)
{
    const JsonView items = mail["rewards"];
    m_ui->setText("ui_txt_emailSubject", m_title);
    m_ui->setText("lbl_age", EmailLayer::getSubtractTime(mail["createTime"].asInt64()));
    showMarkup(m_ui->label("Label_80"), mail["content"].asString());
    mountRewards(*m_ui, "pnl_reward%d", items);
    // Must come before showButtons(), which reads this label's visibility to tell "taken" from
    // "never had items".
    m_ui->show("lbl_no_items", items.empty());
    showButtons(!items.empty() && !mail["isAccept"].asBool());
}

void EmailInfoLayer::showButtons(bool itemsWaiting)
{
    m_ui->show("ui_txt_reminder", itemsWaiting);
    // Three cases: items waiting show the take button; items taken show this label and the delete
    // button; no items show the delete button alone.
    m_ui->show("lbl_taken", !itemsWaiting && !m_ui->node("lbl_no_items").isVisible());
    m_ui->show("ui_btn_getReward", itemsWaiting);
    m_ui->show("ui_btn_delete", !itemsWaiting);
}

void EmailInfoLayer::onTakeItems()
{
    Request("mail.accept")
        .param("id", m_mailId)
        .apply(grantRewards)
        .send(this, &EmailInfoLayer::onItemsTaken, OwnCodes);
}

void EmailInfoLayer::onItemsTaken(const Reply& reply)
{
    switch (reply.code()) {
    case 0: showButtons(false); return PublicUtility::showRewardsAnim(reply.data()["rewards"]);
    // A refusal gives a message and leaves the buttons as they were.
    case NoSuchMail: return toast("MAIL_INVALID_MAILID");
    case AlreadyRead: return toast("MAIL_ALREADY_READ");
    case NothingToTake: return toast("ALREADY_ACCEPT OR NO_REWARDS");
    case SomebodyElses: return toast("NOT_BELONG_USER");
    default: return;
    }
}

void EmailInfoLayer::onDelete()
{
    Request("mail.delete").param("id", m_mailId).send(this, [](const Reply&) { hub().replaceLayer("EmailLayer"); });
    // A copy, not a view, because the entry it comes from is being removed from the list.
    const Json::Value mail = player().findById("emailList", m_mailId).value();
    DataManager::remove(player()["emailList"], mail);
}

} // namespace qen
