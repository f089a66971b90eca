/*
 * Runs one page for every ranking, with initData() as the only switch: ranking() takes the layout
 * and text names from it, and serverType() the number for the request. The reply becomes
 * m_entries, is padded with vacant places and then fills the list. The player's own row is a clone
 * of the list's cell and goes through the same setCellData().
 */
#include "shop/activity/ranks/ChargeRankLayer.h"

#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/screen/SceneManager.h"
#include "data/EventRules.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "shop/activity/EventParts.h"

namespace qen {
namespace {

constexpr int Places = 20;
constexpr int Medals = 3;
constexpr Color MedalColor{255, 234, 0};
constexpr Color PlaceColor{200, 219, 255};
constexpr Color VacantColor{100, 120, 160};

} // namespace

void ChargeRankLayer::onEnter()
{
    m_ui = addEventLayout(*this, ranking().name);
    m_ui->onTap("btn_show", [this] { onClickShow(); });
    m_list = addList(*m_ui, {.panel = "img_scroll",
                             .row = "pnl_cell",
                             .slideIn = RowSlideDistance,
                             .fill = [this](Widget& row, int index) { setCellData(row, m_entries[index]); }});
    // The enum counts from 0 and the server from 1, so Lottery, which is 1 here, is sent as 2.
    httpRequest("periodrank.info", "type", serverType());
}

void ChargeRankLayer::httpRequest(const std::string& service, std::string_view key, int value)
{
    Request(service).param(key, value).send(this, &ChargeRankLayer::onHttpRespone, OwnCodes);
}

/// The places that nobody has reached yet are listed too.
void ChargeRankLayer::onHttpRespone(const Reply& reply)
{
    // A failed request leaves the entries and the page as they were.
    if (!reply.ok())
        return;
    m_entries.clear();
    for (const JsonView item : reply.data()["items"])
        m_entries.push_back({item["index"].asInt(), item["nickname"].asString(), item["score"].asInt()});
    // Numbering continues from the count of entries, which relies on the server sending ranks from
    // 1 without gaps. Three entries are followed by vacant places 4 to 20; twenty or more get
    // none.
    for (int rank = static_cast<int>(m_entries.size()) + 1; rank <= Places; ++rank)
        m_entries.push_back({.rank = rank, .nickname = text("activity_rank_hasNo")});
    resetData(reply.data());
}

void ChargeRankLayer::resetData(JsonView data)
{
    const WidgetPtr ownRow = m_ui->widget("pnl_cell").clone();
    m_ui->mount("img_cell", ownRow);
    ownRow->show("img_lit");
    setCellData(*ownRow, ownEntry(data));
    m_list->reload(std::ssize(m_entries));
    m_ui->setText("lbl_time", periodText(data));
}

ChargeRankLayer::Entry ChargeRankLayer::ownEntry(JsonView data)
{
    const int rank = data["selfRank"].asInt();
    // Only the first place shows the player's nickname; any other rank shows a fixed text. An
    // unranked player's score is shown as 0.
    return {.rank = rank,
            .nickname = rank == 1 ? player().attribute("nickname").asString() : text("Activity_myRank"),
            .score = rank > 0 ? data["selfScore"].asInt() : 0};
}

void ChargeRankLayer::setCellData(Widget& row, const Entry& entry) const
{
    // The conditions exclude each other, so each row has one sign: unranked, one of three medals,
    // or the number from 4 on.
    row.show("img_no", entry.rank <= 0);
    row.show("img_one", entry.rank == 1);
    row.show("img_two", entry.rank == 2);
    row.show("img_three", entry.rank == 3);
    row.show("atl_rank", entry.rank > Medals);
    row.setText("atl_rank", entry.rank);
    row.setText("lbl_name", entry.nickname);
    row.setText("lbl_dia", text(ranking().scoreTextKey, entry.score));

    const Color color = entry.rank > 0 && entry.rank <= Medals ? MedalColor : PlaceColor;
    // A vacant place is recognised by its text, which must be the one that onHttpRespone() put in.
    // Only the name is dimmed: a vacant place 2 still has its score in the medal colour.
    row.label("lbl_name").setColor(entry.nickname == text("activity_rank_hasNo") ? VacantColor : color);
    row.label("lbl_dia").setColor(color);
    row.label("Label_charge").setColor(color);
    mountRewards(row, "img_icon%d", getRewardByRank(entry.rank));
}

// The first matching record wins, and without one the row gets no rewards. The span views the
// record's rewards and does not own them.
std::span<const SubItem> ChargeRankLayer::getRewardByRank(int rank) const
{
    for (const Periodrank_reward& prize : tables().m_periodrankRewardMap) {
        if (isPrizeFor(prize, serverType(), rank))
            return prize.rewards;
    }
    return {};
}

void ChargeRankLayer::onClickShow() const
{
    // Passes the enum value counted from 0, not serverType(), because RankTips uses it as an index
    // into PeriodRanks.
    scenes().pushScene("RankTips", initData());
}

} // namespace qen
