/*
 * Keeps the mails in the player's data and only their number in the layer. m_loaded is both the
 * count of mails held and the start of the next page. A request goes out on entry and again
 * whenever the last loaded row is drawn; storePage() adds the reply to the list, and then
 * onPageLoaded() counts anew and updates the rows. Leaving drops the views but not the stored
 * mails, which EmailInfoLayer reads by index.
 */
#include "hub/mail/EmailLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/list/ListView.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/Utility.h"
#include "data/InfoMap.h"
#include "engine/ui/Layout.h"

namespace qen {
namespace {

constexpr float MailSlideDistance = 200;

JsonView mails()
{
    return player().section("emailList");
}

void storePage(int start, JsonView data)
{
    Json::Value& stored = player()["emailList"];
    if (start == 0)
        stored = Json::arrayValue;
    // A page is added only where the list now ends. If a mail was deleted meanwhile, leaving 19, a
    // page that starts at 20 is dropped, as it would leave a gap. After the clearing above, a
    // first page passes with 0.
    if (start != mails().size())
        return;
    for (const JsonView mail : data["mails"])
        appendTo(stored, mail.value());
}

void openMail(int index)
{
    hub().replaceLayer("EmailInfoLayer", Value::array(index, mails()[index]["title"].asString()));
}

} // namespace

// Division rounds down: 5,400,000 ms ago is 5400 seconds, more than an hour and less than a day,
// so 1 hour. Anything under a minute counts as 1 minute, even a negative age from a clock that
// runs behind.
std::string EmailLayer::getSubtractTime(std::int64_t createdMs)
{
    constexpr int Minute = 60;
    constexpr int Hour = 60 * Minute;
    constexpr int Day = 24 * Hour;
    const std::int64_t seconds = (Utility::getUnixTime() - createdMs) / 1000;
    if (seconds < Minute)
        return text("minute_before", 1);
    if (seconds < Hour)
        return text("minutes_before", seconds / Minute);
    if (seconds < Day)
        return text("hours_before", seconds / Hour);
    return text("days_before", seconds / Day);
}

void EmailLayer::onEnter()
{
    // Each visit starts over at the first page.
    m_loaded = m_total = 0;
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_email.json", 1);
    m_ui->onTap("ui_btn_return", [] { hub().replaceLayer("HomeLayer"); });
    m_list = addList(*m_ui, {.panel = "table_list_item",
                             .row = "all_ui_layout_res/ui_layout_email_info.json",
                             .empty = "mail_empty",
                             .gap = 9,
                             .slideIn = MailSlideDistance,
                             .fill = [this](Widget& row, int index) { showMail(row, index); },
                             .tap = openMail});
    requestPage();
}

void EmailLayer::onExit()
{
    MainSceneLayer::onExit();
    removeAllChildren();
    m_list.reset();
    m_ui.reset();
}

void EmailLayer::requestPage()
{
    m_pageOnItsWay = true;
    Request("mail.list")
        .param("start", m_loaded)
        .apply(std::bind_front(storePage, m_loaded))
        .send(this, &EmailLayer::onPageLoaded);
}

void EmailLayer::onPageLoaded(const Reply& reply)
{
    // Read before m_loaded is overwritten below.
    const bool isFirst = m_loaded == 0;
    // Cleared before the list is updated, because drawing the rows runs showMail(), which may have
    // to ask for the next page.
    m_pageOnItsWay = false;
    m_loaded = mails().size();
    // An empty page ends the list whatever the total says, or it would be asked for for ever.
    m_total = reply.data()["mails"].empty() ? m_loaded : reply.data()["total"].asInt();
    m_ui->setText("lbl_count", text("mail_count", m_total));
    if (isFirst)
        m_list->reload(m_loaded);
    else
        m_list->refresh(m_loaded);
}

void EmailLayer::showMail(Widget& row, int index)
{
    const JsonView mail = mails()[index];
    const bool isRead = mail["isRead"].asBool();
    lightWhilePressed(row.image("ui_img_email_barImg"), row);
    row.setText("ui_txt_emailSubject", mail["title"].asString());
    row.setText("ui_txt_emailTime", getSubtractTime(mail["createTime"].asInt64()));
    row.image("ui_img_icon")
        .setPicture(isRead ? "all_ui_layout_res/email-yidu.png" : "all_ui_layout_res/email-weidu.png");
    row.show("ui_img_new", !isRead);
    row.image("ui_img_accept")
        .setPicture(mail["isAccept"].asBool() ? "all_ui_layout_res/email_yiling.png"
                                              : "all_ui_layout_res/email_weiling.png");

    // With 20 of 45 mails loaded, drawing row 19 asks for the page from 20. The flag stops a
    // redraw of that row from asking twice.
    if (index >= m_loaded - 1 && m_loaded < m_total && !m_pageOnItsWay)
        requestPage();
}

} // namespace qen
