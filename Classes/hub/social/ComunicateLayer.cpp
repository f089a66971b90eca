/*
 * Shows two tabs of players, friends and applications, and carries out search, accept, deny and
 * delete. Choosing a tab calls openPage, which either draws the rows kept in m_pages or fetches
 * them first; showPage then draws whichever page m_page names. Taps on a row lead to a request
 * whose reply edits the kept rows and draws again, so the list follows without a new fetch. A
 * change of friendship also makes the kept friend list stale and drops the player's cached card.
 */
#include "hub/social/ComunicateLayer.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/io/Clock.h"
#include "engine/ui/TextField.h"
#include "hub/social/PlayerRow.h"
#include "hub/social/PlayerTips.h"

#include <fmt/format.h>

namespace qen {
namespace {

// The entries of PageKinds are looked up by page number, so their order must match FriendListPage
// (0) and FriendApplicationsPage (1).
struct PageKind {
    const char* service;
    const char* panel;
    const char* emptyText;
};

constexpr std::array PageKinds{PageKind{"friend.list", "Panel_Friends", "friends_empty"},
                               PageKind{"friend.asks", "Panel_Applys", "friends_no_applications"}};

constexpr int LayoutPriority = 1;
// The limit is inclusive: a page fetched exactly 60,000 ms ago is still drawn from memory, one of
// 60,001 ms is requested again.
constexpr std::int64_t FreshMs = 60'000;

constexpr int FirstRefusal = 201;
constexpr int OwnListFull = 601;
constexpr int OtherListFull = 602;

/// Tells the player of a refusal.
bool checkReplyCode(const Reply& reply)
{
    // Codes from 201 up count as refusals, so 200 passes silently while 601 shows its text and
    // yields false.
    if (reply.code() >= FirstRefusal)
        toast(refusalText(reply.code()));
    return reply.code() < FirstRefusal;
}

// Accepts digits with at least one that is not zero: "007" passes, while "000", "-5" and an empty
// text fail. Nothing here limits the length.
bool isPositiveNumber(std::string_view typed)
{
    return typed.find_first_not_of("0123456789") == std::string_view::npos &&
           typed.find_first_not_of('0') != std::string_view::npos;
}

void onFound(const Reply& reply)
{
    if (checkReplyCode(reply) && reply.data().isObject())
        showPlayerCard(idOf(reply.data()), PlayerCardKind::Searched);
}

} // namespace

// Fills the gap with the last entry instead of shifting the rest, so the order changes: removing 7
// from [7, 8, 9] leaves [9, 8]. An id that is not in the list changes nothing.
void ComunicateLayer::Page::remove(std::uint64_t id)
{
    const int index = indexOfId(players, id);
    if (index < 0)
        return;
    const Json::ArrayIndex last = players.size() - 1;
    players[index].swap(players[last]);
    players.resize(last);
}

void ComunicateLayer::onEnter()
{
    build();
    if (enterArg().isNull())
        return m_tabs.choose(FriendListPage);
    // Whoever is sent straight to the applications gets a new list, even if the kept one is less
    // than a minute old.
    m_pages[FriendApplicationsPage].fetchedAt = 0;
    m_tabs.choose(FriendApplicationsPage);
}

void ComunicateLayer::build()
{
    // The layer can be entered repeatedly, so the former layout and lists go before new ones are
    // added. The rows in m_pages outlive this.
    removeAllChildren();
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_comunicate.json", LayoutPriority);
    m_ui->setText("ui_text_id", player().attribute("key").asString());
    m_ui->onTap("ui_btn_back", [] { hub().replaceLayer("HomeLayer"); });
    m_ui->onTap("ui_btn_search", [this] { search(); });
    // The box around the field is easier to hit than the line of text.
    m_ui->onTap("ui_input_area", [this] { m_ui->field("ui_text_input_id").openKeyboard(); });
    m_tabs = TabRow(*m_ui, {"ui_btn_friends", "ui_btn_applys"}, [this](int page) { openPage(page); });
    for (const int page : {FriendListPage, FriendApplicationsPage}) {
        m_lists.at(page) = addList(m_ui->widget(PageKinds.at(page).panel),
                                   {.panel = "Panel_List",
                                    .row = PlayerRowLayout,
                                    .empty = PageKinds.at(page).emptyText,
                                    .gap = 10,
                                    .slideIn = RowSlideDistance,
                                    .lastArrivesFirst = true,
                                    .fill = [this, page](Widget& row, int index) { setInfoPanel(row, page, index); }});
    }
}

void ComunicateLayer::openPage(int page)
{
    // Must be set before showPage runs, which takes the list and its rows from m_page.
    m_page = page;
    m_ui->show("Panel_Friends", page == FriendListPage);
    m_ui->show("Panel_Applys", page == FriendApplicationsPage);
    m_ui->field("ui_text_input_id").closeKeyboard();
    m_ui->setText("ui_text_input_id", "");
    if (Clock::wallMs() - m_pages.at(page).fetchedAt <= FreshMs)
        return showPage();

    // Hides the rows of the last visit until the reply is in; showPage makes the list visible
    // again.
    m_lists.at(page)->setVisible(false);
    Request(PageKinds.at(page).service).send(this, [this, page](const Reply& reply) {
        // The rows and their time are stored under the page that asked, which the callback holds
        // by value, and not under m_page.
        m_pages.at(page) = {reply.data().value(), Clock::wallMs()};
        showPage();
    });
}

void ComunicateLayer::showPage()
{
    // The limit of friends depends on the player's level. If the table has no record for it, the
    // count stands alone: "12" instead of "12/50".
    const PlayerBase* level = tables().m_playerBaseMap.find(player().attribute("level").asInt());
    const int friends = JsonView(m_pages[FriendListPage].players).size();
    m_ui->setText("ui_text_friend_count",
                  level ? fmt::format("{}/{}", friends, level->friendLimit) : std::to_string(friends));
    m_lists.at(m_page)->setVisible(true);
    m_lists.at(m_page)->reload(JsonView(m_pages.at(m_page).players).size());
}

void ComunicateLayer::setInfoPanel(Widget& row, int page, int index)
{
    const JsonView shown = JsonView(m_pages.at(page).players)[index];
    // The buttons hold the id and not the index, because Page::remove moves entries and an index
    // could mean another player by the time a confirmation or reply arrives.
    const std::uint64_t id = idOf(shown);
    showPlayerRow(row, shown);
    row.show("ui_btn_del", page == FriendListPage);
    row.show("ui_btn_agree", page == FriendApplicationsPage);
    row.show("ui_btn_reject", page == FriendApplicationsPage);
    row.onTap("btn_select", [this, index] { onSelectAPlayer(index); });
    row.onTap("ui_btn_del", [this, id] { confirm(text("friend_del"), *this, [this, id] { deleteFriend(id); }); });
    row.onTap("ui_btn_agree", [this, id] { answerApplication("friend.accept", id); });
    row.onTap("ui_btn_reject", [this, id] { answerApplication("friend.deny", id); });
}

void ComunicateLayer::onSelectAPlayer(int row)
{
    const JsonView shown = JsonView(m_pages.at(m_page).players)[row];
    // The index is looked up when the tap comes, so an entry that is no longer there opens no
    // card.
    if (shown.isObject())
        showPlayerCard(idOf(shown));
}

void ComunicateLayer::search()
{
    TextField& field = m_ui->field("ui_text_input_id");
    field.closeKeyboard();
    if (field.text().empty())
        return toast(text("empty_id"));
    if (!isPositiveNumber(field.text()))
        return toast(text("id_invalid"));
    // Replies go to onFound, which opens the card as Searched; that kind is what lets the card
    // offer a friendship.
    Request("friend.get").param("key", field.text()).paramsFirst().send(this, onFound, OwnCodes);
}

void ComunicateLayer::answerApplication(const char* service, std::uint64_t id)
{
    const auto onAnswered = [this, id](const Reply& reply) {
        checkReplyCode(reply);
        // Runs before the check for full lists, so the friend list is fetched afresh at its next
        // opening whatever the answer was.
        onFriendshipChanged(id);
        if (reply.code() == OwnListFull || reply.code() == OtherListFull)
            return; // It can still be accepted once there is room.
        // Apart from the two codes for a full list, a refusal removes the application as well as a
        // success does.
        m_pages[FriendApplicationsPage].remove(id);
        showPage();
    };
    Request(service).param("id", id).paramsFirst().send(this, onAnswered, OwnCodes);
}

void ComunicateLayer::deleteFriend(std::uint64_t id)
{
    const auto onDeleted = [this, id](const Reply& reply) {
        // An accepted code is not enough: the friend stays in the list unless the data is exactly
        // true.
        if (!checkReplyCode(reply) || reply.data().value() != true)
            return;
        onFriendshipChanged(id);
        m_pages[FriendListPage].remove(id);
        showPage();
    };
    Request("friend.delete").param("id", id).paramsFirst().send(this, onDeleted, OwnCodes);
}

// The cached card has to go too, since it carries the isFriend mark that decides whether a
// friendship is offered.
void ComunicateLayer::onFriendshipChanged(std::uint64_t id)
{
    m_pages[FriendListPage].fetchedAt = 0;
    forgetPlayerCard(id);
}

} // namespace qen
