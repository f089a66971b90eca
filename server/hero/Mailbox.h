// The mails that wait for a hero. Any feature may send one.
#pragma once

#include "server/frame/Hero.h"

#include <list>
#include <vector>

namespace qen::server {

struct Mail {
    Id id = 0;
    std::string title;
    /// May hold colour markup.
    std::string content;
    std::vector<SubItem> items;
    Time sentAt = 0;
    bool isRead = false;
    /// Its items have been taken.
    bool isAccepted = false;

    void fields(Fields& field);
};

struct Mailbox {
    static constexpr const char* Name = "mailbox";
    /// Newest first.
    std::list<Mail> mails;

    void fields(Fields& field) { field("mails", mails); }
};

Mail& sendMail(Hero& hero, std::string title, std::string content, std::vector<SubItem> items = {});

} // namespace qen::server
