// One tab of a stage's ranking: the ranked players in order, each of whose rows opens that player's card.
#pragma once

#include "common_widget/list/ListView.h"
#include "engine/io/Json.h"

namespace qen {

class RankingTable {
public:
    /// The list fills `panel` of `ui`, but stands in it only while shown.
    RankingTable(Widget& ui, const std::string& panel);
    /// Its rows are filled by a callback that holds on to it.
    RankingTable(const RankingTable&) = delete;
    RankingTable& operator=(const RankingTable&) = delete;

    /// Puts the list into its panel with these rows, in the order given.
    void show(JsonView rows);
    /// Takes the list out of its panel; it keeps its rows until shown again.
    void hide();
    void clear() { m_rows = {}; }

private:
    void showRow(Widget& row, int index) const;

    Json::Value m_rows;
    std::shared_ptr<ListView> m_list;
    std::weak_ptr<Node> m_panel;
};

} // namespace qen
