/*
 * Shows a stage's ranking in two tabs that share one panel. Choosing a tab sends a request; its
 * reply is stored and sorted in the player's state by storeRanking, read back from there by
 * showRanking and handed to the tab's RankingTable by showTable. The tables are made by build and
 * stay empty optionals before that, so code that can run earlier checks them.
 */
#include "hub/social/RankingLayer.h"

#include "core/GameManager.h"
#include "core/Request.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"

#include <functional>
#include <utility>

namespace qen {
namespace {

struct Tab {
    const char* service;
    /// Where the player's state keeps its ranking.
    const char* section;
};

constexpr std::array Tabs{Tab{"point.globalRank", "worldRank"}, Tab{"point.friendRank", "friendRank"}};
constexpr int WorldTab = 0;
constexpr int NotRanked = -1;
constexpr int RankingPriority = 1;

void storeRanking(const char* section, JsonView data)
{
    // Replaces the whole section, own rank included, and sorts the entries in place, since the
    // table draws them in the order given.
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
    // Comes last because the request it leads to sends m_stageCode.
    m_tabs.choose(WorldTab);
}

void RankingLayer::onExit()
{
    MainSceneLayer::onExit();
    // The tables keep their rows for the next visit; only the one shown leaves its panel.
    for (auto& table : m_tables) {
        if (table)
            table->hide();
    }
}

void RankingLayer::clearData()
{
    removeAllChildren();
    for (auto& table : m_tables) {
        if (table)
            table->clear();
    }
}

void RankingLayer::build()
{
    // Takes the old layout away before the new one is added; the tables are then made anew for the
    // new panel.
    clearData();
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_ranking.json", RankingPriority);
    m_ui->onTap("ui_btn_Return", [] { hub().replaceLayer("FightConfirm"); });
    m_tabs = TabRow(*m_ui, {"ui_btn_world", "ui_btn_friend"}, [this](int tab) { requestRanking(tab); });
    for (auto& table : m_tables)
        table.emplace(*m_ui, "Panel_Table");
}

void RankingLayer::requestRanking(int tab)
{
    const auto [service, section] = Tabs.at(tab);
    Request(service)
        .param("code", m_stageCode)
        .apply(std::bind_front(storeRanking, section))
        .onFailure([this, tab](const Reply&) {
            // Where the system dialog offers Retry, or says why, it speaks for the failure alone.
            if (!scenes().hasOverlay(LayerLevelSystemDialog))
                toast(text("get data failed"));
            // Empty rows replace those of an earlier stage and also take the other tab's table out
            // of the panel.
            showTable(tab, {});
        })
        .send(this, [this, tab, stored = section](const Reply&) { showRanking(tab, player().section(stored)); });
}

void RankingLayer::showRanking(int tab, JsonView ranking)
{
    const int ownRank = ranking["selfRank"].asInt();
    // A selfRank of -1 means no place, so the notice appears and the number is hidden; any other
    // value does the reverse.
    m_ui->show("ui_txt_noRanking", ownRank == NotRanked);
    m_ui->show("ui_text_myranking", ownRank != NotRanked);
    m_ui->setText("ui_text_myranking", ownRank);
    showTable(tab, ranking["items"]);
}

void RankingLayer::showTable(int tab, JsonView rows)
{
    for (std::size_t other = 0; other < m_tables.size(); ++other) {
        // std::cmp_not_equal compares the unsigned index with the signed tab by value, without a
        // conversion.
        if (std::cmp_not_equal(other, tab))
            m_tables.at(other)->hide();
    }
    m_tables.at(tab)->show(rows);
}

} // namespace qen
