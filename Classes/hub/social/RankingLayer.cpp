#include "hub/social/RankingLayer.h"

#include "common_widget/PlayerHead.h"
#include "core/GameManager.h"
#include "core/Request.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "hub/social/PlayerTips.h"

#include <fmt/format.h>

#include <array>

namespace qen {
namespace {

struct Tab {
    const char* service;
    /// Where the player's state keeps its ranking.
    const char* section;
};

constexpr std::array Tabs{Tab{"point.globalRank", "worldRank"}, Tab{"point.friendRank", "friendRank"}};
constexpr int WorldTab = 0;
constexpr int Medals = 3;
constexpr int NotRanked = -1;
constexpr int RankingPriority = 1;

void storeRanking(const char* section, JsonView data)
{
    Json::Value& ranking = player()[section] = data.value();
    player().sort(memberOf(ranking, "items"), &DataManager::rankingSortRule);
}

} // namespace

void RankingLayer::onEnter()
{
    if (enterArg().isNull())
        return;
    build();
    m_stageCode = enterArg()[0].asString();
    m_ui->setText("ui_text_level_name", enterArg()[1].asString());
    m_tabs.choose(WorldTab);
}

void RankingLayer::clearData()
{
    removeAllChildren();
    m_rows = {};
}

void RankingLayer::build()
{
    clearData();
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_ranking.json", RankingPriority);
    m_ui->onTap("ui_btn_Return", [] { hub().replaceLayer("FightConfirm"); });
    m_tabs = TabRow(*m_ui, {"ui_btn_world", "ui_btn_friend"}, [this](int tab) { requestRanking(tab); });
    m_table = addList(*m_ui, {.panel = "Panel_Table",
                              .row = "all_ui_layout_res/ui_layout_ranking_info.json",
                              .empty = "ranking_empty",
                              .gap = 9,
                              .slideIn = RowSlideDistance,
                              .fill = [this](Widget& row, int index) { showRow(row, index); }});
}

void RankingLayer::requestRanking(int tab)
{
    const auto [service, section] = Tabs.at(tab);
    Request(service)
        .param("code", m_stageCode)
        .apply(std::bind_front(storeRanking, section))
        .onFailure([this](const Reply&) {
            toast(text("get data failed"));
            showRows({});
        })
        .send(this, [this, stored = section](const Reply&) { showRanking(player().section(stored)); });
}

void RankingLayer::showRanking(JsonView ranking)
{
    const int ownRank = ranking["selfRank"].asInt();
    m_ui->show("ui_txt_noRanking", ownRank == NotRanked);
    m_ui->show("ui_text_myranking", ownRank != NotRanked);
    m_ui->setText("ui_text_myranking", ownRank);
    showRows(ranking["items"]);
}

void RankingLayer::showRows(JsonView rows)
{
    m_rows = rows.value();
    m_table->reload(rows.size());
}

void RankingLayer::showRow(Widget& row, int index) const
{
    const JsonView entry = JsonView(m_rows)[index];
    const std::uint64_t id = idOf(entry);
    const int place = index + 1;
    for (int medal = 1; medal <= Medals; ++medal)
        row.show(fmt::format("ui_img_goldImg{}", medal), medal == place);
    row.show("ui_alt_rankNum", place > Medals);
    row.setText("ui_alt_rankNum", place);
    showPlayer(row, entry, {.name = "ui_txt_userName"});
    row.show("img_own", id == player().attribute("id").asUInt64());
    row.setText("ui_txt_total_scoreNum", entry["score"].asInt());
    row.onTap("ui_btn_select", [id] { showPlayerCard(id); });
}

} // namespace qen
