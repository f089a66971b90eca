/*
 * Keeps one set of ranked rows and a list that draws them, and moves that list in and out of its
 * panel. The list asks showRow for each row, which reads m_rows, so the rows must be in place
 * before a reload.
 */
#include "hub/social/RankingTable.h"

#include "common_widget/PlayerHead.h"
#include "core/GameManager.h"
#include "data/Items.h"
#include "hub/social/PlayerTips.h"

#include <fmt/format.h>

namespace qen {
namespace {

constexpr int Medals = 3;
constexpr float RowGap = 9;

} // namespace

// The panel is taken from the list's parent, so it can only be read after the list has been added
// and before hide takes it out. The weak pointer does not keep the panel alive.
RankingTable::RankingTable(Widget& ui, const std::string& panel)
    : m_list(addList(ui, {.panel = panel,
                          .row = "all_ui_layout_res/ui_layout_ranking_info.json",
                          .empty = "ranking_empty",
                          .gap = RowGap,
                          .slideIn = RowSlideDistance,
                          .fill = [this](Widget& row, int index) { showRow(row, index); }})),
      m_panel(m_list->parent())
{
    hide();
}

void RankingTable::show(JsonView rows)
{
    m_rows = rows.value();
    // Adds the list only if the panel still exists and does not hold it already, so showing twice
    // in a row is fine.
    if (const auto panel = m_panel.lock(); panel && m_list->parent() != panel)
        panel->addChild(m_list);
    m_list->reload(rows.size());
}

void RankingTable::hide()
{
    m_list->removeFromParent(Cleanup::No);
}

void RankingTable::showRow(Widget& row, int index) const
{
    const JsonView entry = JsonView(m_rows)[index];
    const std::uint64_t id = idOf(entry);
    // Places count from 1: index 0 shows the first medal, index 3 is place 4 and shows a number
    // instead.
    const int place = index + 1;
    for (int medal = 1; medal <= Medals; ++medal)
        row.show(fmt::format("ui_img_goldImg{}", medal), medal == place);
    row.show("ui_alt_rankNum", place > Medals);
    row.setText("ui_alt_rankNum", place);
    showPlayer(row, entry, {.name = "ui_txt_userName"});
    row.show("img_own", id == player().attribute("id").asUInt64());
    row.setText("ui_txt_total_scoreNum", entry["score"].asInt());
    // Holds the id by value, as the row's entry may have been replaced by the time of the tap.
    row.onTap("ui_btn_select", [id] { showPlayerCard(id); });
}

} // namespace qen
