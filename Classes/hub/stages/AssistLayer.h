// The last screen before a battle: the hero picks another player to assist, or goes alone, and the fight is prepared.
// The candidates are kept from fight to fight until few are left.
//
// Its enter argument is described in FightEntryKind.h.
#pragma once

#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "engine/ui/Layout.h"
#include "hub/main/MainSceneLayer.h"
#include "hub/stages/FightEntryKind.h"
#include "hub/stages/FightStart.h"

namespace qen {

class AssistLayer : public MainSceneLayer, public CachesData {
public:
    void clearData() override { m_candidates.clear(); }

protected:
    void onEnter() override;

private:
    void takeArgument(const Value& argument);
    void fetchCandidates();
    void setInfoPanel(Widget& row, int index);
    void onSelectAPlayer(int index);
    /// Null to go alone.
    void prepare(const Json::Value& assistant);
    void onPrepared(const Reply& reply);

    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ListView> m_list;
    FightEntryKind m_kind = FightEntryKind::None;
    FightStart m_fight;
    std::vector<Json::Value> m_candidates;
};

/// Each stranger in turn changes places with whoever stands next in front, so only the strangers keep their order.
void moveStrangersToFront(std::vector<Json::Value>& players);

} // namespace qen
