// The mailbox. It fetches a page of mails at a time into the section "emailList", as its list is scrolled.
#pragma once

#include "core/Request.h"
#include "hub/main/MainSceneLayer.h"

#include <cstdint>
#include <string>

namespace qen {

class Layout;
class ListView;
class Widget;

class EmailLayer : public MainSceneLayer {
public:
    /// How long ago that was, in words.
    static std::string getSubtractTime(std::int64_t createdMs);

private:
    void onEnter() override;
    void onExit() override;

    void requestPage();
    void onPageLoaded(const Reply& reply);
    void showMail(Widget& row, int index);

    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ListView> m_list;
    int m_loaded = 0;
    int m_total = 0;
    bool m_pageOnItsWay = false;
};

} // namespace qen
