// The limited-time events: a tab for each group of tasks, and below them the chosen group's list.
#pragma once

#include "core/Request.h"
#include "hub/main/MainSceneLayer.h"
#include "shop/activity/limited/SubActivityLayer.h"

namespace qen {

class LimitedLayer : public MainSceneLayer {
private:
    void onEnter() override;
    void onExit() override;

    void checkMission();
    void onCheckMission(const Reply& reply);
    void getMissions(int tab);
    void updateTitle() { m_tabs->refresh(std::ssize(m_groups)); }
    void onGetRewards(int code, const Reply& reply);
    static void onReturn();

    std::shared_ptr<ListView> m_tabs;
    std::shared_ptr<SubActivityLayer> m_tasks;
    std::vector<LimitedGroup> m_groups;
    int m_selected = 0;
};

} // namespace qen
