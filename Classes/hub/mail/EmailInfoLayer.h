// One mail: its text and the items that it carries. Its argument is [index in the section "emailList", title].
#pragma once

#include "core/Request.h"
#include "hub/main/MainSceneLayer.h"

#include <cstdint>
#include <string>

namespace qen {

class Layout;

class EmailInfoLayer : public MainSceneLayer {
private:
    void onEnter() override;
    void onExit() override;

    void onRead(const Reply& reply);
    void setEmailContent(JsonView mail);
    /// Until its items are taken a mail cannot be deleted.
    void showButtons(bool itemsWaiting);
    void onTakeItems();
    void onItemsTaken(const Reply& reply);
    void onDelete();

    std::shared_ptr<Layout> m_ui;
    std::uint64_t m_mailId = 0;
    std::string m_title;
};

} // namespace qen
