/*
 * Saves mails and puts new ones, unread and with their items untaken, at the front of the mailbox.
 */
#include "server/hero/Mailbox.h"

namespace qen::server {

void Mail::fields(Fields& field)
{
    field("id", id);
    field("title", title);
    field("content", content);
    field("items", items);
    field("sentAt", sentAt);
    field("isRead", isRead);
    field("isAccepted", isAccepted);
}

Mail& sendMail(Hero& hero, std::string title, std::string content, std::vector<SubItem> items)
{
    // The list keeps this reference good while further mails arrive.
    return hero.state<Mailbox>().mails.emplace_front(
        Mail{hero.newId(), std::move(title), std::move(content), std::move(items), hero.now});
}

} // namespace qen::server
