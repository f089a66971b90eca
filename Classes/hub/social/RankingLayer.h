// The best scores on one stage, of the whole area and among friends.
//
// Its argument is [stage code, stage name, FightEntryKind].
#pragma once

#include "common_widget/ScreenHelpers.h"
#include "common_widget/list/ListView.h"
#include "engine/io/Json.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class RankingLayer : public MainSceneLayer, public CachesData {
public:
    void clearData() override;

protected:
    void onEnter() override;

private:
    void build();
    void requestRanking(int tab);
    void showRanking(JsonView ranking);
    void showRows(JsonView rows);
    void showRow(Widget& row, int index) const;

    std::string m_stageCode;
    Json::Value m_rows;
    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ListView> m_table;
    TabRow m_tabs;
};

} // namespace qen
