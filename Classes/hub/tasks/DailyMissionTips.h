// Today's tasks, each with a button that claims it or leads to where it is done.
#pragma once

#include "core/screen/GameLayer.h"
#include "hub/tasks/Tasks.h"

namespace qen {

class Layout;
class ListView;

class DailyMissionTips : public Tips {
private:
    void onEnter() override;
    void onExit() override;

    void onTasksListed(const Reply& reply);
    void showTasks();
    void showTask(Widget& row, const TaskEntry& task);
    void getRewards(const TaskEntry& task);
    void goForward(int code);

    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ListView> m_list;
    std::vector<TaskEntry> m_tasks;
};

} // namespace qen
