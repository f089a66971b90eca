// The task list of "LimitedLayer", which shows one group at a time.
#pragma once

#include "common_widget/list/ListView.h"
#include "engine/ui/Layout.h"
#include "shop/activity/limited/LimitedTasks.h"

namespace qen {

class SubActivityLayer : public Node {
public:
    /// `claim` hears of a tap on the button of a finished task.
    explicit SubActivityLayer(std::function<void(int code)> claim) : m_claim(std::move(claim)) {}
    void init() override;

    /// Shows a group, scrolled to the task that matters most.
    void setDataAndRefesh(LimitedGroup group);
    /// Marks a task as claimed, if it is in the list, and stays where it is.
    void onGetRewards(int code);

private:
    void showTask(Widget& row, const LimitedTask& task);

    std::function<void(int code)> m_claim;
    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ListView> m_list;
    LimitedGroup m_group;
};

} // namespace qen
