// The friends screen: the friend list, and the applications with a search by player id.
//
// Its argument is nothing for the friends, or [FriendApplicationsPage].
#pragma once

#include "common_widget/ScreenHelpers.h"
#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "hub/main/MainSceneLayer.h"

#include <array>

namespace qen {

constexpr int FriendListPage = 0;
constexpr int FriendApplicationsPage = 1;

class ComunicateLayer : public MainSceneLayer, public CachesData {
public:
    void clearData() override { m_pages = {}; }

protected:
    void onEnter() override;

private:
    struct Page {
        Json::Value players;
        /// By the wall clock; 0 has it fetched again when it is next opened.
        std::int64_t fetchedAt = 0;

        void remove(std::uint64_t id);
    };

    void build();
    void openPage(int page);
    void showPage();
    void setInfoPanel(Widget& row, int page, int index);
    /// Opens the card of a player in the list shown.
    void onSelectAPlayer(int row);

    void search();
    void answerApplication(const char* service, std::uint64_t id);
    void deleteFriend(std::uint64_t id);
    void onFriendshipChanged(std::uint64_t id);

    std::array<Page, 2> m_pages;
    int m_page = FriendListPage;
    std::shared_ptr<Layout> m_ui;
    std::array<std::shared_ptr<ListView>, 2> m_lists;
    TabRow m_tabs;
};

} // namespace qen
