// The hero's missions in three tabs, from which finished ones are claimed.
#pragma once

#include "common_widget/ScreenHelpers.h"
#include "hub/main/MainSceneLayer.h"
#include "hub/tasks/Tasks.h"

#include <array>

namespace qen {

class Layout;
class ListView;

class MissionLayer : public MainSceneLayer {
private:
    static constexpr std::array TabTypes{TaskType::Main, TaskType::Side, TaskType::Feat};

    void onEnter() override;
    void onExit() override;

    void onTasksListed(const Reply& reply);
    void onMissions(int tab);
    void showBadges();
    void showTask(Widget& row, const TaskEntry& task);
    void onChildMissions(const TaskEntry& task);

    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ListView> m_list;
    TabRow m_tabs;
    /// For each tab, in the order shown.
    std::array<std::vector<TaskEntry>, TabTypes.size()> m_tasks;
    int m_tab = 0;
    /// Stays set after a refusal, as the list is then known to be out of date.
    bool m_claiming = false;
};

} // namespace qen
