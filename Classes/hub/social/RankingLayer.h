// The best scores on one stage, of the whole area and among friends.
//
// Its argument is [stage code, stage name, FightEntryKind].
#pragma once

#include "common_widget/ScreenHelpers.h"
#include "engine/io/Json.h"
#include "hub/main/MainSceneLayer.h"
#include "hub/social/RankingTable.h"

#include <array>
#include <optional>

namespace qen {

class RankingLayer : public MainSceneLayer, public CachesData {
public:
    void clearData() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void requestRanking(int tab);
    void showRanking(int tab, JsonView ranking);
    void showTable(int tab, JsonView rows);

    std::string m_stageCode;
    std::shared_ptr<Layout> m_ui;
    /// The world's and the friends', one of which stands in the panel.
    std::array<std::optional<RankingTable>, 2> m_tables;
    TabRow m_tabs;
};

} // namespace qen
