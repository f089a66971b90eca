// The charts: who scored best on the challenge stage, the hero's own place, and the way to that stage.
#pragma once

#include "core/Request.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class Layout;
class ListView;
class Widget;

class ActivityRank : public MainSceneLayer {
private:
    void onEnter() override;
    void onExit() override;

    void onRankingLoaded(const Reply& reply);
    void showRank(Widget& row, int index) const;
    void onFight() const;

    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ListView> m_list;
    Reply m_ranking;
};

} // namespace qen
